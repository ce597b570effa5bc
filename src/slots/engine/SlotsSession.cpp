/*
 * Sends bets, refunds and warnings to the tournament's credits or to the player's own coins,
 * whichever the open machine is played for. It keeps no state of its own: each call asks the
 * profile anew whether a tournament is on, so a bet and its refund reach the same purse only while
 * that answer stays the same. The count of spins lives in the device's preferences and is read
 * back when the end of play is recorded.
 */
#include "slots/engine/SlotsSession.h"

#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsConstants.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/shop/ShopOverlay.h"
#include "tournaments/TournamentHUD.h"
#include "tutorials/SlotsTutorialOverlay.h"

namespace {

constexpr const char* spinCountKey = "SlotsSpinCount";

} // namespace

bool SlotsSession::InTournament() {
    return Profile::GetOnTournament() == 1;
}

// Looks for a tutorial without creating one, so having none open simply means no.
bool SlotsSession::InTutorial() {
    const Weak<SlotsTutorialOverlay> tutorial = SlotsTutorialOverlay::Exist();
    return tutorial && tutorial->isOnTutorial;
}

Weak<TournamentHUD> SlotsSession::TournamentPanel() {
    return SlotsHUD::Instance()->Tournament_HUD().GetOrAddComponent<TournamentHUD>();
}

void SlotsSession::TakeBet(uint64_t bet) {
    if (InTournament())
        TournamentPanel()->MinusCoins(bet);
    else
        PlayerDataManager::Instance()->MinusCoins(bet);
}

void SlotsSession::ReturnBet(uint64_t bet) {
    if (InTournament()) return TournamentPanel()->AddCoins(bet);
    PlayerDataManager::Instance()->AddCoins(bet);
    if (const auto topBar = TopBarHUD::Exist()) topBar->UpdateCoins(true);
}

void SlotsSession::ReportBetTooHigh(uint64_t bet) {
    if (!InTournament()) {
        ShopOverlay::Instance()->OpenTab("coins", "Slots Auto-Spin - Not Enough Coins");
        EventManager::Instance()->Record_Player_TrackOutOfCoins(PlayerDataManager::Instance()->Coins(), bet);
    } else if (const auto& ladder = SlotsConstants::BetLadderOf(Profile::GetBetCategory());
               // Credits that are not known end no round.
               ladder.empty() || TournamentPanel()->Credits().value_or(ladder.front()) >= ladder.front()) {
        // Reached while the credits still cover the lowest bet, the ladder's first. If that is
        // 100, credits of 100 or more bring this advice, and 60 end the round. An empty ladder
        // also leads here, and is tested first because it has no first bet to read.
        PromptOverlay::Instance()->Open("Not Enough Coins",
                                        "Please try lowering your bet amount to continue spinning!");
    } else {
        TournamentPanel()->EndTournament("coins");
    }
}

void SlotsSession::UpdateSpinCount() {
    Preferences::SetInt(spinCountKey, Preferences::GetInt(spinCountKey) + 1);
}

void SlotsSession::RecordEnd() {
    EventManager::Instance()->RecordGameClosed(Profile::CurrentTheme.Name(), Preferences::GetInt(spinCountKey));
}
