/*
 * Reads and writes the classic payout and probability tables as JSON, finds the best payout for a
 * set of symbols and draws symbols by their probability. Lists inside a table are stored as
 * strings of JSON text rather than as arrays, so `ReadList` parses them once more and `WriteList`
 * turns them back into text. A value of the wrong kind throws instead of leaving a default in the
 * table.
 */
#include "slots/view/legacy/ClassicTables.h"

#include "core/Format.h"
#include "core/Model.h"
#include "engine/world/Random.h"

#include <stdexcept>

namespace {

template <class T>
T Require(const Json& json) {
    T value{};
    if (!ReadJson(json, value)) throw std::invalid_argument("A classic table cannot hold " + JsonText(json) + " here.");
    return value;
}

// `text` must be a JSON string whose content is a list; a plain array is refused by `Require`. One
// bad element fails the whole list.
template <class Entry>
std::vector<Entry> ReadList(const Json& text, Entry (*read)(const Json&)) {
    const Json list = ParseJson(Require<std::string>(text));
    if (!list.is_array()) throw std::invalid_argument("A classic table needs a list, not " + JsonText(text) + ".");
    std::vector<Entry> entries;
    for (const Json& element : list)
        entries.push_back(read(element));
    return entries;
}

// `std::invoke` lets `write` be a free function, as `EnumName`, or a pointer to a member function,
// as `ConvertToDictionary`.
std::string WriteList(const auto& entries, auto write) {
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back(std::invoke(write, entry));
    return JsonText(list);
}

} // namespace

ClassicSymbolPayout ClassicSymbolPayout::FromDictionary(const Json& p_dict) {
    return {ReadList(p_dict.at("SlotSymbol"), Require<ClassicSlotSymbol>), Require<int64_t>(p_dict.at("Payout"))};
}

Json ClassicSymbolPayout::ConvertToDictionary() const {
    return {{"Payout", Payout}, {"SlotSymbol", WriteList(Symbol, EnumName<ClassicSlotSymbol>)}};
}

// Finds the highest payout whose entry accepts all the symbols. `Wild1` and `Wild2` fit any entry,
// other symbols must be in its list, and an empty list takes everything. If entries of 10 and 50
// both accept, the 50 wins; between equals the earlier one stays. The order and number of the
// symbols play no part. The reference points into `Table`, or to a static entry when nothing fits,
// so it must not outlive a change of the table.
const ClassicSymbolPayout& ClassicPayoutTable::GetPayout(const std::vector<ClassicSlotSymbol>& p_symbol) const {
    static const ClassicSymbolPayout nothing;
    const ClassicSymbolPayout* best = &nothing;
    for (const ClassicSymbolPayout& entry : Table) {
        const auto accepts = [&entry](ClassicSlotSymbol symbol) {
            return entry.Symbol.empty() || symbol == ClassicSlotSymbol::Wild1 || symbol == ClassicSlotSymbol::Wild2 ||
                   std::ranges::count(entry.Symbol, symbol) > 0;
        };
        if (entry.Payout > best->Payout && std::ranges::all_of(p_symbol, accepts)) best = &entry;
    }
    return *best;
}

// All three multipliers and the list have to be there: `at` throws on a missing key.
ClassicPayoutTable ClassicPayoutTable::JsonDeserialize(std::string_view p_json) {
    const Json root = ParseJson(p_json);
    return {Require<int64_t>(root.at("wild1")), Require<int64_t>(root.at("wild2")), Require<int64_t>(root.at("wild3")),
            ReadList(root.at("Table"), ClassicSymbolPayout::FromDictionary)};
}

std::string ClassicPayoutTable::JsonSerialize() const {
    return JsonText({{"Table", WriteList(Table, &ClassicSymbolPayout::ConvertToDictionary)},
                     {"wild1", m_wild1Multiplier},
                     {"wild2", m_wild2Multiplier},
                     {"wild3", m_wild3Multiplier}});
}

std::string ClassicPayoutTable::ToString() const {
    std::string text;
    for (const ClassicSymbolPayout& entry : Table) {
        for (const ClassicSlotSymbol symbol : entry.Symbol)
            text += EnumName(symbol) + " ";
        text += Format("{0}\n", entry.Payout);
    }
    return text;
}

ClassicProbabilitySymbol ClassicProbabilitySymbol::FromDictionary(const Json& p_dict) {
    return {Require<float>(p_dict.at("Probability")), Require<ClassicSlotSymbol>(p_dict.at("SlotSymbol"))};
}

Json ClassicProbabilitySymbol::ConvertToDictionary() const {
    return {{"Probability", ToJson(Probability)}, {"SlotSymbol", EnumName(Symbol)}};
}

ClassicSlotSymbol ClassicProbabilityTable::GetRandomSymbol() const {
    // Walks the table, taking each probability off the draw until nothing is left. With 0.2, 0.3
    // and 0.5, a draw of 0.4 leaves 0.2 after the first entry and falls below 0 at the second,
    // which is chosen.
    float left = Random::Range(0.0f, 1.0f);
    for (const ClassicProbabilitySymbol& entry : Table) {
        left -= entry.Probability;
        if (left <= 0) return entry.Symbol;
    }
    // Reached when the probabilities add up to less than the draw, by rounding or by design, and
    // when the table is empty.
    return ClassicSlotSymbol::High0;
}

// A symbol listed twice gives the probability of its first entry only, not the sum.
float ClassicProbabilityTable::GetSymbolProbability(ClassicSlotSymbol p_symbol) const {
    const auto entry = std::ranges::find(Table, p_symbol, &ClassicProbabilitySymbol::Symbol);
    return entry == Table.end() ? 0 : entry->Probability;
}

// Keeps the table's order and its repeats.
std::vector<ClassicSlotSymbol> ClassicProbabilityTable::GetAllSymbols() const {
    std::vector<ClassicSlotSymbol> symbols;
    symbols.reserve(Table.size());
    for (const ClassicProbabilitySymbol& entry : Table)
        symbols.push_back(entry.Symbol);
    return symbols;
}

// The key of the list is `table` in lower case here, but `Table` in the payout table.
ClassicProbabilityTable ClassicProbabilityTable::JsonDeserialize(std::string_view p_json) {
    const Json root = ParseJson(p_json);
    return {Require<float>(root.at("middleProb")),
            ReadList(root.at("table"), ClassicProbabilitySymbol::FromDictionary)};
}

std::string ClassicProbabilityTable::JsonSerialize() const {
    return JsonText({{"middleProb", ToJson(m_middleBlankProbability)},
                     {"table", WriteList(Table, &ClassicProbabilitySymbol::ConvertToDictionary)}});
}

std::string ClassicProbabilityTable::ToString() const {
    std::string text = Format("MiddleBlankProbability: {0}", m_middleBlankProbability);
    for (const ClassicProbabilitySymbol& entry : Table)
        text += Format("{0} {1}\n", entry.Symbol, entry.Probability);
    return text;
}
