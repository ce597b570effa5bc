#pragma once

#include "prizes/PrizeDataModel.h"
#include "prizes/display/PrizingDisplayData.h"

/// Which parts of a list of prizes are shown, in what order and with what words. The display sets the text size.
namespace PrizeForms {

using Prizes = std::vector<PrizeDataModel>;
using Items = std::vector<PrizingDisplayData>;

// Cash is written with `cashFormat`; with an empty one its icon stands alone.

/// The headline of a card or row. Every ticket and every VIP pass is an item.
Items TopPrize(const Prizes& prizes, std::string_view cashFormat);
/// What a player won, with tickets and VIP time summed.
Items Reward(const Prizes& prizes, std::string_view cashFormat);
/// The contents of a reward popup, boosters and free spins too.
Items List(const Prizes& prizes, std::string_view cashFormat);
/// The totals of a prize table. `currency` is "all", "cur1", "bingo" or "vip".
Items Pool(const Prizes& prizes, std::string_view cashFormat, std::string_view currency);

// These count a row once for each of its winners.

int SumBingoCards(const Prizes& prizes, std::string_view type);
std::string SumVIPDisplayString(const Prizes& prizes, std::string_view metal);

} // namespace PrizeForms
