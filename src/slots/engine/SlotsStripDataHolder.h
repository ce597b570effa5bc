#pragma once

#include "core/Amount.h"
#include "slots/engine/SlotsConstants.h"
#include "slots/engine/tables/PayoutTable.h"

struct SymbolStripData {
    std::vector<Count<int>> Table;
    JSON_FIELDS(Table)
};

/// Free spins left over from an earlier visit.
struct FreeSpinData {
    Count<int> count;
    Amount<uint64_t> betAmount;
    Count<int> category;
    JSON_FIELDS(count, betAmount, category)
};

/// A machine as the backend describes it.
struct SlotsStripDataHolder {
    std::string name;
    PayoutTable m_payoutTable;
    /// A list for each reel, of the row that each line crosses there.
    std::vector<std::vector<Count<int>>> m_paylines;
    std::string pk;
    std::string sk;
    std::string data;
    int version = 0;
    std::vector<std::string> slotCategoryIds;
    /// Spoilt, the bar counts toward no goal and shows none.
    Count<int> cumulativeProgressTarget;
    /// A ladder with a bet that cannot be read is none, and its category is not offered.
    std::vector<SlotsConstants::BetLadderReply> slotsBetValues;
    std::vector<SymbolStripData> m_mainSymbolStrip;
    std::optional<FreeSpinData> playerFreeSpinData;
    Count<float> piggyBankFillPercentage;
    bool piggyBankCanOpen = false;
    JSON_FIELDS(name, m_payoutTable, m_paylines, pk, sk, data, version, slotCategoryIds, cumulativeProgressTarget,
                slotsBetValues, m_mainSymbolStrip, playerFreeSpinData, piggyBankFillPercentage, piggyBankCanOpen)

    /// Line by line. Empty when `m_paylines` is not a table that the reels can show.
    std::vector<SlotsConstants::Payline> Paylines() const;
    /// By bet category; empty where one cannot be read whole.
    std::vector<SlotsConstants::BetLadder> BetLadders() const;
    /// Whether there is all that a spin in this bet category needs.
    bool OffersCategory(int category, bool inTournament) const;
};
