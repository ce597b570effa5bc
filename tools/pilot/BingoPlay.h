#pragma once

#include "tools/pilot/Pilot.h"

/// Short cuts for tests, the gallery and the benchmark. All need a loaded app.
namespace BingoPlay {

inline constexpr int64_t bet = 50'000;

/// For a pilot in a process of its own: through the lobby and the card selection to one standard card.
inline constexpr auto joinScript = R"(
link brivanacasino://?action=openbingo
until BingoItem
wait 1
tap BingoItem.joinButton
tap STANDARD
tap 1 CARD
tap Yes
)";

/// As a player does: by the lobby's first tile and the card selection, with that many standard cards. `staging` is the
/// sandbox's order "bingo".
void Enter(Pilot& pilot, int cards, const std::string& staging = "{}");
/// Goes past the lobby and the card selection, into the live round. `staging` is the sandbox's order "bingo".
void Join(Pilot& pilot, int cards, const std::string& staging = "{}", bool withTournament = false);
/// Until that many balls have been called, and the cards are in view.
void UntilBall(Pilot& pilot, int count);
/// Taps every number that has been called on the card, which counts from 0.
void Daub(Pilot& pilot, int card);

} // namespace BingoPlay
