// The operations that take more than a line.

#include "backend/legacy/TarvelConstants.h"
#include "backend/legacy/TarvelFacade.h"

#include <set>

namespace TarvelClient {

// The url decides the shape of the request. The three listed routes get the value under the
// caller's key, plus a tarvelRequest mark, with no token and without p_log. Any other route gets
// "value" and "logger" with the user's token; there the key is not sent, so the url has to say
// what is being saved.
void TarvelUserSetting::SaveData(Text key, const FormatArgument& value, Text url, Callback callback, Text p_log) {
    static const std::set<std::string> openToAnyone{"usersettings/add_avatar", "usersettings/add_purchasecount",
                                                    "usersettings/add_furniturehistory"};
    if (openToAnyone.contains(url))
        Post(url, {{key, value}, {"tarvelRequest", true}}, Anyone, callback);
    else
        Post(url, {{"value", value}, {"logger", p_log}}, User, callback);
}

void TarvelLeaderboards::LoadByTopGame(Text key, GameSortBy sortBy, Callback callback) {
    // The order must follow GameSortBy, whose number is the index: GameBet is 2 and gives
    // "game_bet". A number outside the table sends an empty sortby; a negative one becomes a huge
    // size_t and ends there too.
    constexpr const char* columns[] = {"game_played", "games_won", "game_bet"};
    const auto index = static_cast<size_t>(sortBy);
    Get("leaderboard/top_game", {{"key", key}, {"sortby", index < std::size(columns) ? columns[index] : ""}}, Anyone,
        callback);
}

void TarvelSetting::Load(OptionalText category, OptionalText subcategory, OptionalText key, Callback callback) {
    // A key that is present but empty still counts as a key. Without one, a subcategory is dropped
    // unless a category comes with it, so a lone subcategory becomes a plain setting/fetch.
    if (key)
        LoadByKey(*key, callback);
    else
        LoadBySubcategory(category, category ? subcategory : std::nullopt, callback);
}

void TarvelSetting::LoadByCategory(Text category, Callback callback) {
    static const std::set<std::string> expected{"slots", "shoptier", "holdem-tables", ""};
    // An unexpected category is just logged; the request below is sent all the same.
    if (!expected.contains(category))
        Tarvel::Log("TarvelSetting Exception: LoadByCategory, category: <b>" + category + "</b>", "INFO", "blue");
    Get("setting/fetch_by_category", {{"category", category}}, Anyone, callback);
}

void TarvelSetting::Save(Text, Text, Text, const FormatArgument&, Callback) {
    // Switching the constant on stops the build here, so it cannot seem to enable a save that
    // merely logs.
    static_assert(!TarvelConstants::AllowSaveGameSettings, "The backend has no route for it.");
    Tarvel::Log("TarvelSetting.Save - Setting save NOT ALLOWED", "INFO", "NONE");
}

} // namespace TarvelClient
