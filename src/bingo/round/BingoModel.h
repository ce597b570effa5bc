/*
 * Describes a ball by number and type, where the type of a numbered ball follows from its number.
 */
#pragma once

#include <compare>
#include <string>

// The order carries meaning: the first five double as column indices, and those after SPECIAL
// count as moneyballs.
enum class B_ModelType { TYPE_B, TYPE_I, TYPE_N, TYPE_G, TYPE_O, SPECIAL, MONEYBALL, VIPBALL, PRIZEBALL };

/// One ball. Balls compare by their number alone.
class BingoModel {
public:
    static constexpr int ballCount = 75;
    static constexpr int perColumn = 15;

    BingoModel() : BingoModel(0, B_ModelType::SPECIAL) {}
    explicit BingoModel(int value) : BingoModel(value, TypeFromValue(value)) {}
    BingoModel(int value, B_ModelType type);

    // 15 gives 14 / 15 = 0, TYPE_B, and 16 gives 1, TYPE_I. Past 75 it runs on into the other
    // types, as 76 gives SPECIAL.
    static B_ModelType TypeFromValue(int value) { return static_cast<B_ModelType>((value - 1) / perColumn); }
    static bool IsBallNumber(int value) { return value >= 1 && value <= ballCount; }

    int Value() const { return m_value; }
    B_ModelType Type() const { return m_type; }
    int Column() const { return static_cast<int>(m_type); }
    bool IsMoneyball() const { return m_type > B_ModelType::SPECIAL; }
    /// Empty for a ball of no column.
    std::string Letter() const;

    bool operator==(const BingoModel& other) const { return m_value == other.m_value; }
    auto operator<=>(const BingoModel& other) const { return m_value <=> other.m_value; }

    std::string Name;

private:
    B_ModelType m_type;
    int m_value;
};
