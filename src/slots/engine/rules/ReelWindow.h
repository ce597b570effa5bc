#pragma once

#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SlotsConstants.h"

#include <optional>
#include <string>

/// What one reel shows, top first.
using ReelSymbols = std::array<SlotSymbol, SlotsConstants::rowCount>;
using ReelWindow = std::array<ReelSymbols, SlotsConstants::reelCount>;
/// A window as a reply spells it.
using SymbolNames = std::vector<std::vector<std::string>>;

/// Nothing unless there are five reels of three known symbols.
std::optional<ReelWindow> ReadWindow(const SymbolNames& names);

/// An expanding wild is three cells tall, so a run of wilds that touches an edge of the window continues beyond it.
/// Gives the row of its top cell, from -2 to 2; nothing when the wilds are no such run.
std::optional<int> ExpandedWildTop(const ReelSymbols& symbols);
