#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox {

/// What can be had in place of the cash.
struct CashConversions {
    int64_t cur3 = 0;
    Item vip;
    /// Golden tickets.
    int cur7 = 0;
    JSON_FIELDS(cur3, vip, cur7)
};

/// A cash win, in the form of its inbox record.
struct CashPrize {
    bool IsOpen() const { return recordStatus == "CASH_UNCLAIMED" || recordStatus == "CASH_ATTN_REQUIRED"; }

    std::string prizeId;
    /// What it was won in.
    std::string source;
    /// Dollars.
    int cur1 = 0;
    int64_t created = 0;
    int64_t claimedDate = 0;
    /// Then "CASH_CONVERTED" or "CASH_CLAIM_REQUESTED". Nothing is ever paid, so the other states are only staged.
    std::string recordStatus = "CASH_UNCLAIMED";
    /// Why it needs attention.
    std::string messageText;
    CashConversions conversionInfo;
    JSON_FIELDS(prizeId, source, cur1, created, claimedDate, recordStatus, messageText, conversionInfo)
};

/// Every cash prize that a player was granted, oldest first.
struct CashPrizes {
    static constexpr auto storedAs = "cashPrizes";

    /// Null when the player has no such prize.
    CashPrize* Find(std::string_view prizeId) {
        const auto found = std::ranges::find(prizes, prizeId, &CashPrize::prizeId);
        return found == prizes.end() ? nullptr : &*found;
    }

    std::vector<CashPrize> prizes;
    JSON_FIELDS(prizes)
};

} // namespace sandbox
