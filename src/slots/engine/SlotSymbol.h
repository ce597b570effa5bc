#pragma once

/// Spin replies name a symbol by its member name.
enum class SlotSymbol {
    Diamond,
    Seven,
    Star,
    Lemon,
    Apple,
    A,
    K,
    Q,
    J,
    Ten,
    Bonus,
    Wild,
    Scatter,
    Cumulative,
    Mega,
    Major,
    Minor
};

inline constexpr int slotSymbolCount = 17;

constexpr bool IsJackpotSymbol(SlotSymbol symbol) {
    return symbol == SlotSymbol::Mega || symbol == SlotSymbol::Major || symbol == SlotSymbol::Minor;
}

/// 0 for Mega, 1 for Major and 2 for Minor.
constexpr int JackpotRank(SlotSymbol symbol) {
    return static_cast<int>(symbol) - static_cast<int>(SlotSymbol::Mega);
}
