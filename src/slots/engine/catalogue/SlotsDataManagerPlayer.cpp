// TODO(slots): needs the gateway and the player's record.

#include "slots/engine/catalogue/SlotsDataManager.h"

bool SlotsDataManager::SlotsNeedsRefresh() {
    return false;
}
Routine SlotsDataManager::UpdateSlotSettingsAsync(std::function<void(bool)>) {
    co_return;
}
void SlotsDataManager::UpdateUnlockedMachines() {}
bool SlotsDataManager::IsNewSlotUnlocked(int) const {
    return false;
}
bool SlotsDataManager::IsMachineUnlocked(int) const {
    return true;
}
bool SlotsDataManager::IsMachineCategoryUnlocked(int, int) const {
    return true;
}
void SlotsDataManager::UnlockMachineForLevel(int) {}
