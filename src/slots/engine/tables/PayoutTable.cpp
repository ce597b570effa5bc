/*
 * Holds what each symbol pays for runs of two to five, and converts the table to and from text. A
 * line's evaluation looks up the symbol with GetPayout, then asks the entry for the run's length.
 */
#include "slots/engine/tables/PayoutTable.h"

#include "core/Format.h"
#include "slots/engine/tables/TableText.h"

// Gives a Count, not a plain number, so that EvaluateLine can still tell a pay that could not be
// read. Lengths outside 2 to 5 pay 0.
Count<int64_t> SymbolPayout::ForRun(int length) const {
    switch (length) {
    case 5: return Payout5;
    case 4: return Payout4;
    case 3: return Payout3;
    case 2: return Payout2;
    default: return 0;
    }
}

Json SymbolPayout::ConvertToDictionary() const {
    return {{"Payout2", Payout2.WriteJson()},
            {"Payout3", Payout3.WriteJson()},
            {"Payout4", Payout4.WriteJson()},
            {"Payout5", Payout5.WriteJson()},
            {"SlotSymbol", EnumName(Symbol)}};
}

// The symbol is read in a step of its own, from the key under which ConvertToDictionary writes its
// name.
SymbolPayout SymbolPayout::FromDictionary(const Json& dictionary) {
    auto payout = FromJson<SymbolPayout>(dictionary);
    ReadJson(Member(dictionary, "SlotSymbol"), payout.Symbol);
    return payout;
}

// The first entry for a symbol wins if there are several. A symbol that is not listed gets a
// default entry, so callers need no check for a missing one.
SymbolPayout PayoutTable::GetPayout(SlotSymbol symbol) const {
    const auto entry = std::ranges::find(Table, symbol, &SymbolPayout::Symbol);
    return entry == Table.end() ? SymbolPayout() : *entry;
}

std::string PayoutTable::JsonSerialize() const {
    return TableText::Write(Table);
}

PayoutTable PayoutTable::JsonDeserialize(std::string_view text) {
    return {TableText::Read<SymbolPayout>(text)};
}

// One line for each symbol, with the pay for five first and that for two last.
std::string PayoutTable::ToString() const {
    std::string listing;
    for (const SymbolPayout& pay : Table)
        listing += Format("{0} {1} {2} {3} {4}\n", pay.Symbol, ForLog(pay.Payout5), ForLog(pay.Payout4),
                          ForLog(pay.Payout3), ForLog(pay.Payout2));
    return listing;
}
