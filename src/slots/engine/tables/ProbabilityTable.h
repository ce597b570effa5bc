#pragma once

#include "core/Json.h"
#include "slots/engine/SlotSymbol.h"

#include <vector>

// For tools that model a machine. In play, the backend draws every symbol.

struct ProbabilitySymbol {
    float Probability = 0;
    SlotSymbol Symbol = SlotSymbol::Diamond;

    Json ConvertToDictionary() const;
    static ProbabilitySymbol FromDictionary(const Json& dictionary);
};

struct ProbabilityTable {
    std::vector<ProbabilitySymbol> Table;

    /// Whatever chance the entries leave over goes to Apple.
    SlotSymbol GetRandomSymbol() const;
    float GetSymbolProbability(SlotSymbol symbol) const;

    std::string JsonSerialize() const;
    static ProbabilityTable JsonDeserialize(std::string_view text);
    std::string ToString() const;
};

struct StripProbabilityTable {
    std::vector<SlotSymbol> Table;

    int GetRandomPosition() const;
};
