#pragma once

#include "engine/Weak.h"

#include <cstdint>

class TournamentHUD;

/// What surrounds an open machine, and differs between ordinary play and a tournament.
namespace SlotsSession {

bool InTournament();
bool InTutorial();
Weak<TournamentHUD> TournamentPanel();

/// From, and back to, the tournament's credits or else the player's coins.
void TakeBet(uint64_t bet);
void ReturnBet(uint64_t bet);
/// For a bet that the player cannot pay: the shop, or in a tournament a lower bet or the end of the round.
void ReportBetTooHigh(uint64_t bet);

/// On this device, free spins included.
void UpdateSpinCount();
void RecordEnd();

} // namespace SlotsSession
