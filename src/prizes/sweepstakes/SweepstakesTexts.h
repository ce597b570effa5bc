#pragma once

#include "prizes/sweepstakes/SweepstakesModels.h"

/// What a sweepstakes card says and shows. Its times are those of New York, wherever the player is.
namespace SweepstakesTexts {

/// "MAR 8" above "8:30p ET".
std::string Drawing(const SweepstakesDataModel& sweepstakes);
std::string Disclaimer(const SweepstakesDataModel& sweepstakes);
std::string EndsInString(TimeSpan left);
/// Which of the card's seasonal looks it gets; 0 for none.
int SpecialBackground(const SweepstakesDataModel& sweepstakes);

/// "a " or "p ".
std::string HalfOfDay(DateTime time);

} // namespace SweepstakesTexts
