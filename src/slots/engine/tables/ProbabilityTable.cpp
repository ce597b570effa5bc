/*
 * Draws symbols by chance from a probability table, looks up the chance of one symbol, and turns
 * the table into text and back. The text goes through TableText, which calls the two dictionary
 * methods here for each entry, so both must use the same keys. A strip table holds no chances and
 * draws only an index, bounded by its length.
 */
#include "slots/engine/tables/ProbabilityTable.h"

#include "core/Format.h"
#include "core/Model.h"
#include "engine/world/Random.h"
#include "slots/engine/tables/TableText.h"

Json ProbabilitySymbol::ConvertToDictionary() const {
    return {{"Probability", Probability}, {"SlotSymbol", EnumName(Symbol)}};
}

ProbabilitySymbol ProbabilitySymbol::FromDictionary(const Json& dictionary) {
    return {FromJson<float>(Member(dictionary, "Probability")), FromJson<SlotSymbol>(Member(dictionary, "SlotSymbol"))};
}

SlotSymbol ProbabilityTable::GetRandomSymbol() const {
    const float draw = Random::Range(0.0f, 1.0f);
    float sum = 0;
    // With entries of 0.2 and 0.5, a draw of 0.6 passes the first sum, 0.2, and stops at the
    // second, 0.7.
    for (const ProbabilitySymbol& entry : Table) {
        sum += entry.Probability;
        if (draw <= sum) return entry.Symbol;
    }
    // Also reached with an empty table, or when rounding leaves the sum just under a draw close to
    // 1.
    return SlotSymbol::Apple;
}

float ProbabilityTable::GetSymbolProbability(SlotSymbol symbol) const {
    // Only the first entry of a symbol counts; one that is not in the table has a chance of 0.
    const auto entry = std::ranges::find(Table, symbol, &ProbabilitySymbol::Symbol);
    return entry == Table.end() ? 0 : entry->Probability;
}

std::string ProbabilityTable::JsonSerialize() const {
    return TableText::Write(Table);
}

ProbabilityTable ProbabilityTable::JsonDeserialize(std::string_view text) {
    return {TableText::Read<ProbabilitySymbol>(text)};
}

std::string ProbabilityTable::ToString() const {
    std::string listing;
    for (const ProbabilitySymbol& entry : Table)
        listing += Format("{0} {1}\n", entry.Symbol, entry.Probability);
    return listing;
}

int StripProbabilityTable::GetRandomPosition() const {
    return Random::Range(0, static_cast<int>(Table.size()));
}
