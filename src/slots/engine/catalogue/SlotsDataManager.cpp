/*
 * Builds the catalogue of machines from the built-in records and the server's reply, and answers
 * lookups in it. `InitSlots` lays the server's records over the built-in ones, sorts them, and
 * then attaches bet ranges, which are matched by a key made from each record's mechanic and name.
 * The lookups scan that sorted list and give a pointer to the first match, or null.
 * `SlotsNeedsRefresh` goes by the time that `InitSlots` notes at its end.
 */
#include "slots/engine/catalogue/SlotsDataManager.h"

#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"

namespace {

const SlotsDataManager::SlotsDataModel* FindRecord(const std::vector<SlotsDataManager::SlotsDataModel>& records,
                                                   auto matches) {
    const auto record = std::ranges::find_if(records, matches);
    return record == records.end() ? nullptr : &*record;
}

} // namespace

std::string SlotsDataManager::SlotsDataModel::BetRangeKey() const {
    return Text::ToLower(EnumName(type) + "-" + theme);
}

// An absent level equals no number, so a category that is missing or cannot be read opens at no
// level.
bool SlotsDataManager::SlotsDataModel::OpensAt(int level, int category) const {
    return UnlockLevel(category) == level;
}

// With levels 1, 18 and 43, category 1 gives 18 and category 3 gives none.
std::optional<int> SlotsDataManager::SlotsDataModel::UnlockLevel(int category) const {
    const auto levels = NumbersOf(unlockLevels);
    if (!levels || category < 0 || category >= std::ssize(*levels)) return std::nullopt;
    return (*levels)[category];
}

// The order matters: the server's records replace the built-in ones of the same name, and bet
// ranges can be attached only once the records, with their final mechanics, are in place.
void SlotsDataManager::InitSlots(const SlotsResponseDataModel& data) {
    LoadUnlockConfig(GetLocalUnlockConfigs());
    LoadUnlockConfig(data.unlockConfig);
    // One whose index cannot be read goes last.
    std::ranges::stable_sort(slots, {}, [](const SlotsDataModel& record) {
        return record.index.Number().value_or(std::numeric_limits<int>::max());
    });
    LoadMinMaxBetValues(GetLocalMinMaxBetValues());
    LoadMinMaxBetValues(data.minMaxBetValues);

    // An entry without a machine is kept in its place, since positions are tiers. One whose prize or tier cannot be
    // read is kept so, for its card would show a prize that is not known, or a lock that is not.
    featuredSlots = data.featuredSlotMachines;
    for (FeaturedSlotMachineDataModel& featured : featuredSlots) {
        // "stickywild-sushiroll" becomes "sushiroll", which `Theme::FromString` matches in any
        // case.
        if (const size_t dash = featured.theme.find('-'); dash != std::string::npos) featured.theme.erase(0, dash + 1);
        // An amount that was not sent is fine; only one that was sent and cannot be read costs the
        // entry its machine.
        if ((featured.maxCashAmount.Given() && !BalanceOf<int>(featured.maxCashAmount)) || featured.tier.Spoilt())
            featured.theme.clear();
    }

    // Taken whole or not at all, as the paytable shows them by bet category.
    std::vector<int> amounts;
    for (const Amount<int>& amount : data.maxCashAmounts)
        if (const auto dollars = BalanceOf<int>(amount)) amounts.push_back(*dollars);
    // One unreadable amount makes the sizes differ, and the earlier list stays. An empty list
    // counts as whole and replaces it.
    if (amounts.size() == data.maxCashAmounts.size()) instantWinAmounts = std::move(amounts);
    // One that cannot be read keeps what was known, and before anything was, the home's game stays switched off.
    const std::optional<int> homeLevel = data.designHomeUnlock.Number();
    if (homeLevel && *homeLevel >= designHomeSwitchedOff) {
        designHomeUnlock = *homeLevel;
        designHomeUnlockKnown = true;
    } else if (!designHomeUnlockKnown) {
        designHomeUnlock = designHomeSwitchedOff;
    }
    // What this returns is what stands, and it is also the value that a later reply with an
    // unreadable level keeps.
    designHomeUnlock = RemoteSettings::DesignHomeUnlock(designHomeUnlock);
    PIGGY_BANK_DOUBLE_FREQUENCY = RemoteSettings::PiggyBankDoublePromptFrequency(PIGGY_BANK_DOUBLE_FREQUENCY);
    lastSlotsUpdate = Clock::UtcNow();
}

// Without featured machines the answer is yes however recent the last update was. Otherwise the
// age in seconds decides, against 900 unless the remote settings change it.
bool SlotsDataManager::SlotsNeedsRefresh() {
    if (slots.empty() || featuredSlots.empty()) return true;
    FRESH_UPDATE_THRESHOLD = RemoteSettings::DataRefreshThresholds("slots", FRESH_UPDATE_THRESHOLD);
    return (Clock::UtcNow() - lastSlotsUpdate).TotalSeconds() >= FRESH_UPDATE_THRESHOLD;
}

// Old records are removed by exact name before the new ones go in at the end. Machines that the
// new records do not name are kept, so a second `InitSlots` does not start from an empty list.
void SlotsDataManager::LoadUnlockConfig(const std::vector<SlotsDataModel>& records) {
    for (const SlotsDataModel& record : records)
        if (const auto old = std::ranges::find(slots, record.theme, &SlotsDataModel::theme); old != slots.end())
            slots.erase(old);
    slots.insert(slots.end(), records.begin(), records.end());
}

// Replaces a record's ranges as a whole. An entry whose key fits no record is passed over.
void SlotsDataManager::LoadMinMaxBetValues(const std::vector<SlotsBetDataModel>& entries) {
    for (const SlotsBetDataModel& entry : entries)
        if (const auto record = std::ranges::find(slots, entry.theme, &SlotsDataModel::BetRangeKey);
            record != slots.end())
            record->betValues = entry.betValues;
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromTheme(std::string_view theme) const {
    return FindRecord(slots, [theme](const SlotsDataModel& record) { return record.theme == theme; });
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromTheme(const Theme& theme) const {
    return theme == Theme::None ? nullptr : GetSlotFromTheme(theme.Name());
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromTheme(int theme) const {
    return GetSlotFromTheme(Theme::FromValue(theme));
}

// The key is built in lower case and compared exactly, so the argument has to be in lower case
// too.
const SlotsDataManager::SlotsDataModel*
SlotsDataManager::GetSlotFromBetValueTheme(std::string_view betValueTheme) const {
    return FindRecord(slots, [&](const SlotsDataModel& record) { return record.BetRangeKey() == betValueTheme; });
}

// This is the position in the catalogue, not the theme value: the built-in `SushiRoll` has index 0
// but theme value 8.
const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromIndex(int index) const {
    return FindRecord(slots, [index](const SlotsDataModel& record) { return record.index.Number() == index; });
}

// When several machines open at the same level, the one with the lowest index is given. In the
// built-in records level 1 opens both `SushiRoll` and `Fairy`, and the answer is `SushiRoll`.
const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromUnlockLevel(int level, int category) const {
    return FindRecord(slots, [=](const SlotsDataModel& record) { return record.OpensAt(level, category); });
}

// The counter restarts once it has passed the frequency. With 4, the first award is offered a
// double, the next four are not, and the sixth is again.
bool SlotsDataManager::ShouldPiggyBankDoublePrompt() {
    if (piggyBankAwarded > PIGGY_BANK_DOUBLE_FREQUENCY) piggyBankAwarded = 0;
    return piggyBankAwarded++ == 0;
}
