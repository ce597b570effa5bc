#pragma once

#include "core/Json.h"

#include <vector>

// The tables of a three-reel machine. In their text forms a list is JSON inside a JSON string.
// Reading throws when a key is missing or a value is of the wrong kind.

enum class ClassicSlotSymbol {
    High0,
    High1,
    High2,
    High3,
    Low0,
    Low1,
    Low2,
    Low3,
    Wild1,
    Wild2,
    Wild3,
    Jackpot,
    Blank
};

struct ClassicSymbolPayout {
    /// Those that may stand on the line. None at all accepts any line.
    std::vector<ClassicSlotSymbol> Symbol;
    int64_t Payout = 0;

    static ClassicSymbolPayout FromDictionary(const Json& p_dict);
    Json ConvertToDictionary() const;
};

struct ClassicPayoutTable {
    int64_t m_wild1Multiplier = 1;
    int64_t m_wild2Multiplier = 1;
    int64_t m_wild3Multiplier = 1;
    std::vector<ClassicSymbolPayout> Table;

    /// The first of the best-paying entries that accept the line, or an empty one. No multiplier is applied.
    const ClassicSymbolPayout& GetPayout(const std::vector<ClassicSlotSymbol>& p_symbol) const;

    static ClassicPayoutTable JsonDeserialize(std::string_view p_json);
    std::string JsonSerialize() const;
    std::string ToString() const;
};

struct ClassicProbabilitySymbol {
    float Probability = 0;
    ClassicSlotSymbol Symbol = ClassicSlotSymbol::High0;

    static ClassicProbabilitySymbol FromDictionary(const Json& p_dict);
    Json ConvertToDictionary() const;
};

/// One reel.
struct ClassicProbabilityTable {
    float m_middleBlankProbability = 0.5f;
    std::vector<ClassicProbabilitySymbol> Table;

    /// Whatever chance the entries leave over goes to High0.
    ClassicSlotSymbol GetRandomSymbol() const;
    float GetSymbolProbability(ClassicSlotSymbol p_symbol) const;
    std::vector<ClassicSlotSymbol> GetAllSymbols() const;

    static ClassicProbabilityTable JsonDeserialize(std::string_view p_json);
    std::string JsonSerialize() const;
    std::string ToString() const;
};
