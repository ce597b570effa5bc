#pragma once

#include "slots/engine/rules/JackpotPrize.h"

struct SpinOutcome;
struct SpinRecord;

/// What a spin gives besides coins.
namespace SpinRewards {

/// Diamonds, entries, and a piece of furniture or a collectible. Each is noted in the record.
void ApplyDrops(const SpinOutcome& outcome, SpinRecord& record);
/// With the level-up popup, when there is a new level, which pays the level's reward.
void ApplyExperience(const SpinOutcome& outcome);

/// Whether the reply holds all that the reveal of this prize needs.
bool CanRevealJackpot(const JackpotPrize& prize, const AWSResponseModels::JackpotInstantWinDataModel& data);
/// The last of its popups lets the machine go. Golden tickets are paid before their reveal, which only shows those
/// that the bingo store took, and count once.
void RevealJackpot(const JackpotPrize& prize, const AWSResponseModels::JackpotInstantWinDataModel& data,
                   int ticketsHeldBefore);
/// Golden tickets, for a spin's reply to be read against.
int TicketsHeld();

} // namespace SpinRewards
