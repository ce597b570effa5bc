// Asking the backend, and what the player has unlocked.

#include "slots/engine/catalogue/SlotsDataManager.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "player/PlayerDataManager.h"

namespace {

const std::string& PlayerId() {
    return PlayerDataManager::Instance()->PlayerId();
}

// A reference to the player's own list, so assigning to it or changing an entry changes the
// player's data directly.
std::vector<SlotsUnlockedDataModel>& UnlockedMachines() {
    return PlayerDataManager::Instance()->UnlockedMachines();
}

} // namespace

// The status starts as false, so unless a good reply with data is read, the catalogue stays as it
// was and the callback gets false.
Routine SlotsDataManager::UpdateSlotSettingsAsync(std::function<void(bool)> callback) {
    SlotsResponseModel response;
    co_await AWSController::Instance()->SignedGetAsync("settings",
                                                       FormatPath("category=slots&playerid={0}", PlayerId()),
                                                       [&response](const Json& reply) { ReadJson(reply, response); });
    const bool usable = response.status && response.data;
    if (usable) InitSlots(*response.data);
    // Called after `InitSlots`, so that the callback already finds the new catalogue.
    Call(callback, usable);
}

void SlotsDataManager::UpdateUnlockedMachines() {
    StartRoutine(AWSController::Instance()->SignedGetAsync(FormatPath("player/{0}", PlayerId()),
                                                           "category=player-unlocked-machines",
                                                           Guard(&SlotsDataManager::OnUnlockedMachines)));
}

// A good reply replaces the whole list, local unlocks included; one without success or without a
// list changes nothing. The list is set before the lobby and the selection are refreshed.
void SlotsDataManager::OnUnlockedMachines(const Json& reply) {
    const auto response = FromJson<UnlockedResponseModel>(reply);
    if (!response.status || !response.playerUnlockedSlotMachines) return;
    UnlockedMachines() = *response.playerUnlockedSlotMachines;
    // On the lobby, so that it ends if the lobby closes.
    if (MainLobbyOverlay::IsShown()) MainLobbyOverlay::Exist()->StartRoutine(MainLobbyOverlay::Exist()->UpdateSlots());
    if (const auto selection = MachineSelectionOverlay::Exist()) selection->Init(selection->ShownTheme());
}

// Looks at the first bet category only. Ask this before `UnlockMachineForLevel`: once that has
// opened the machine, it no longer counts as new.
bool SlotsDataManager::IsNewSlotUnlocked(int level) const {
    return std::ranges::any_of(slots, [&](const SlotsDataModel& record) {
        return record.OpensAt(level, 0) && !IsMachineUnlocked(Theme::FromString(record.theme).Value());
    });
}

// Takes a theme value, and one open category of any kind is enough. An entry whose categories
// cannot be read counts as locked.
bool SlotsDataManager::IsMachineUnlocked(int theme) const {
    return std::ranges::any_of(UnlockedMachines(), [theme](const SlotsUnlockedDataModel& machine) {
        return machine.IsMachine(theme) && machine.OpensAny();
    });
}

bool SlotsDataManager::IsMachineCategoryUnlocked(int theme, int category) const {
    return std::ranges::any_of(UnlockedMachines(), [=](const SlotsUnlockedDataModel& machine) {
        return machine.IsMachine(theme) && machine.Opens(category);
    });
}

// Opens the first category of the machine that `GetSlotFromUnlockLevel` finds. With the built-in
// levels, 4 leads to `TreasuresEgypt`, so the player's entry with theme value 3 gets its first
// flag set to 1. Only an entry that is already in the list is changed; none is added.
void SlotsDataManager::UnlockMachineForLevel(int level) {
    const SlotsDataModel* record = GetSlotFromUnlockLevel(level, 0);
    if (!record) return;
    // The player's entries carry theme values while the catalogue has names, so the name is turned
    // into a value once, in the capture.
    const auto machine =
        std::ranges::find_if(UnlockedMachines(), [theme = Theme::FromString(record->theme).Value()](const auto& own) {
            return own.IsMachine(theme);
        });
    // A list that cannot be read stays so: the backend's next one says what is open.
    if (machine != UnlockedMachines().end() && !machine->category.empty() && NumbersOf(machine->category))
        machine->category.front() = 1;
}
