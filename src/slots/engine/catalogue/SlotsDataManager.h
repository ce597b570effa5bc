#pragma once

#include "core/Amount.h"
#include "shell/bases/MonoManager.h"
#include "slots/engine/Theme.h"
#include "slots/engine/catalogue/SlotsUnlockedDataModel.h"

/// The catalogue of machines: their mechanics, unlock levels and bet ranges, and which are featured.
/// Lists by bet category are read by position. A record that a lookup gives is good until the next `InitSlots`.
class SlotsDataManager : public MonoManager<SlotsDataManager> {
public:
    struct SlotsBetCategoryDataModel {
        Count<int> category;
        Amount<uint64_t> min;
        Amount<uint64_t> max;
        JSON_FIELDS(category, min, max)
    };

    struct SlotsDataModel {
        std::string theme;
        ThemeType type = ThemeType::ProgressiveJackpot;
        /// The icon's, which orders the catalogue.
        Count<int> index;
        /// By bet category; read whole, so that one that cannot be read leaves every category of the machine locked.
        std::vector<Count<int>> unlockLevels;
        std::vector<Amount<int>> unlockDiamonds;
        std::vector<SlotsBetCategoryDataModel> betValues;
        JSON_FIELDS(theme, type, index, unlockLevels, unlockDiamonds, betValues)

        /// Such as "stickywild-sushiroll".
        std::string BetRangeKey() const;
        bool OpensAt(int level, int category) const;
        /// The level that opens that bet category: none where the list cannot be read or has no such category.
        std::optional<int> UnlockLevel(int category) const;
    };

    struct SlotsBetDataModel {
        /// A bet-range key, despite its name.
        std::string theme;
        std::vector<SlotsBetCategoryDataModel> betValues;
        JSON_FIELDS(theme, betValues)
    };

    struct FeaturedSlotMachineDataModel {
        Count<int> tier;
        std::string slotId;
        /// Arrives as a bet-range key, and is kept without the mechanic.
        std::string theme;
        int64_t endEpoch = 0;
        int64_t startEpoch = 0;
        /// Dollars; read whole once the catalogue has taken the entry.
        Amount<int> maxCashAmount;
        JSON_FIELDS(tier, slotId, theme, endEpoch, startEpoch, maxCashAmount)

        /// One that names none gets no card: it would open nothing.
        bool NamesMachine() const { return Theme::FromString(theme) != Theme::None; }
    };

    struct SlotsResponseDataModel {
        std::vector<SlotsDataModel> unlockConfig;
        std::vector<SlotsBetDataModel> minMaxBetValues;
        std::vector<FeaturedSlotMachineDataModel> featuredSlotMachines;
        std::vector<Amount<int>> maxCashAmounts;
        /// -1 switches the home's game off; any other figure below zero is none.
        SignedFigure<int> designHomeUnlock;
        JSON_FIELDS(unlockConfig, minMaxBetValues, featuredSlotMachines, maxCashAmounts, designHomeUnlock)
    };

    struct SlotsResponseModel {
        bool status = false;
        std::optional<SlotsResponseDataModel> data;
        JSON_FIELDS(status, data)
    };

    using SlotsUnlockedDataModel = ::SlotsUnlockedDataModel;

    struct UnlockedResponseModel {
        bool status = false;
        std::optional<std::vector<SlotsUnlockedDataModel>> playerUnlockedSlotMachines;
        JSON_FIELDS(status, playerUnlockedSlotMachines)
    };

    struct SlotsUnlockResponseModel : UnlockedResponseModel {
        /// The diamonds left after paying.
        Amount<int> cur4;
        JSON_FIELDS_AFTER(UnlockedResponseModel, cur4)
    };

    /// By catalogue index.
    const std::vector<SlotsDataModel>& Slots() const { return slots; }
    /// By player tier.
    const std::vector<FeaturedSlotMachineDataModel>& FeaturedSlots() const { return featuredSlots; }
    /// The largest instant cash win of each bet category, in dollars.
    const std::vector<int>& InstantWinAmounts() const { return instantWinAmounts; }
    /// The level from which the home can be decorated; -1 switches that game off.
    int DesignHomeUnlock() const { return designHomeUnlock; }
    static constexpr int designHomeSwitchedOff = -1;

    void InitSlots(const SlotsResponseDataModel& data);
    bool SlotsNeedsRefresh();
    Routine UpdateSlotSettingsAsync(std::function<void(bool)> callback = {});
    void UpdateUnlockedMachines();

    // Null when there is no such record.

    const SlotsDataModel* GetSlotFromTheme(std::string_view theme) const;
    const SlotsDataModel* GetSlotFromTheme(const Theme& theme) const;
    const SlotsDataModel* GetSlotFromTheme(int theme) const;
    const SlotsDataModel* GetSlotFromBetValueTheme(std::string_view betValueTheme) const;
    const SlotsDataModel* GetSlotFromIndex(int index) const;
    const SlotsDataModel* GetSlotFromUnlockLevel(int level, int category) const;

    /// Whether this level opens a machine that the player does not have yet.
    bool IsNewSlotUnlocked(int level) const;
    bool IsMachineUnlocked(int theme) const;
    bool IsMachineCategoryUnlocked(int theme, int category) const;
    /// Only here: the backend applies level unlocks by itself.
    void UnlockMachineForLevel(int level);

    /// Counts one piggy bank award, and says whether that one is offered a double.
    bool ShouldPiggyBankDoublePrompt();

    static std::vector<SlotsDataModel> GetLocalUnlockConfigs();
    static std::vector<SlotsBetDataModel> GetLocalMinMaxBetValues();

private:
    void LoadUnlockConfig(const std::vector<SlotsDataModel>& records);
    void LoadMinMaxBetValues(const std::vector<SlotsBetDataModel>& entries);
    void OnUnlockedMachines(const Json& reply);

    std::vector<SlotsDataModel> slots;
    std::vector<FeaturedSlotMachineDataModel> featuredSlots;
    std::vector<int> instantWinAmounts;
    int designHomeUnlock = 0;
    bool designHomeUnlockKnown = false;
    DateTime lastSlotsUpdate;
    float FRESH_UPDATE_THRESHOLD = 900;
    int piggyBankAwarded = 0;
    int PIGGY_BANK_DOUBLE_FREQUENCY = 4;
};
