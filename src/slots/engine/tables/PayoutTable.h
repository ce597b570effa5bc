#pragma once

#include "core/Amount.h"
#include "slots/engine/SlotSymbol.h"

/// What a line of one symbol pays, in line bets.
struct SymbolPayout {
    SlotSymbol Symbol = SlotSymbol::Diamond;
    Count<int64_t> Payout5;
    Count<int64_t> Payout4;
    Count<int64_t> Payout3;
    Count<int64_t> Payout2;
    JSON_FIELDS(Symbol, Payout5, Payout4, Payout3, Payout2)

    /// 0 for any length but 2 to 5; spoilt where the machine's reply spoilt it.
    Count<int64_t> ForRun(int length) const;

    /// An entry of the table's own text form, which is not the one on the wire.
    Json ConvertToDictionary() const;
    static SymbolPayout FromDictionary(const Json& dictionary);
};

struct PayoutTable {
    std::vector<SymbolPayout> Table;
    JSON_FIELDS(Table)

    /// The symbol's first entry; one that pays nothing when there is none.
    SymbolPayout GetPayout(SlotSymbol symbol) const;

    std::string JsonSerialize() const;
    static PayoutTable JsonDeserialize(std::string_view text);
    std::string ToString() const;
};
