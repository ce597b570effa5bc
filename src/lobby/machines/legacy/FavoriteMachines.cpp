/*
 * Keeps the player's marked machines as a JSON list of theme values under one preference key.
 * Nothing is cached: each call reads the stored list anew, and Add and Remove write the whole list
 * back.
 */
#include "lobby/machines/legacy/FavoriteMachines.h"

#include "core/Model.h"
#include "platform/Preferences.h"
#include "slots/engine/Theme.h"

#include <algorithm>

namespace {

constexpr auto key = "FavoriteMachines";

void Store(const std::vector<int>& themes) {
    Preferences::SetString(key, ToJson(themes).dump());
}

} // namespace

std::vector<int> FavoriteMachines::List() {
    // An entry that names no machine is dropped from the result only; it leaves the store with the
    // next write.
    std::vector<int> themes = FromJsonText<std::vector<int>>(Preferences::GetString(key));
    // A damaged or older list keeps what still names a machine.
    std::erase_if(themes, [](int theme) { return Theme::FromValue(theme) == Theme::None; });
    return themes;
}

bool FavoriteMachines::Contains(int theme) {
    const std::vector<int> themes = List();
    return std::ranges::find(themes, theme) != themes.end();
}

void FavoriteMachines::Add(int theme) {
    std::vector<int> themes = List();
    // Checked before the push, so the list never gains a duplicate.
    if (Theme::FromValue(theme) == Theme::None || std::ranges::find(themes, theme) != themes.end()) return;
    themes.push_back(theme);
    Store(themes);
}

void FavoriteMachines::Remove(int theme) {
    std::vector<int> themes = List();
    std::erase(themes, theme);
    Store(themes);
}
