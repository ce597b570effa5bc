/*
 * Brings up the reward, jackpot and sweepstakes screens, some by opening an overlay with a made-up
 * prize and others by playing for it. WinJackpot spins a machine with a forced outcome and returns
 * when the reveal is up, and the callers add the wait that suits their picture. Where a screen
 * depends on what the backend answers, that is staged before the tap or spin that asks for it.
 */
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "shell/popups/PopUpOverlay.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"

// The day's gifts from friends, claimed in the inbox.
GALLERY_SCREEN(RewardOverlay) {
    pilot.Tap("TopBarHUD.giftsButton");
    pilot.Tap("CLAIM GIFTS");
    pilot.Until("YOUR REWARD:");
    pilot.Wait(1);
}

GALLERY_SCREEN(RewardOverlay_Everything) {
    // One prize with three currencies, xp and four kinds of item in the cur10 list, so the overlay
    // has to find room for them together. Currencies and xp are plain numbers, while cur10 is a
    // list of objects, each with fields of its own type.
    const auto prize =
        FromJsonText<PrizeDataModel>(R"({"cur1": 12.5, "cur3": 750000, "cur5": 1250, "xp": 900, "cur10": [
        {"type": "BINGO_P_CARD"}, {"type": "VIP", "metal": "GOLD", "days": 30},
        {"type": "BOOSTER", "booster": 2, "hours": 12}, {"type": "FREE_SPIN", "spins": 10}]})");
    RewardOverlay::Instance()->Open(prize, "CLAIM", "YOUR REWARD:");
}

// The top bar's free coins, taken without the video.
GALLERY_SCREEN(ResultOverlay) {
    pilot.Tap("FreeCoinsButton");
    pilot.Tap("No Thanks");
    pilot.Until("ResultOverlay");
    pilot.Wait(1);
}

// The first full piggy bank of a session asks afterwards whether to double it; the next one offers it at once.
GALLERY_STAGED_SCREEN(ResultOverlay_Double, R"({"sandbox": {"piggyBank": {"percent": 100}},
    "marketing": {"settings": {"PiggyBankAutoOpen": false, "PiggyBankUseRewarded": false}}})") {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    pilot.Tap("Piggy bank");
    pilot.Until("No Thanks");
    pilot.Tap("No Thanks");
    // The first bank has been opened and its offer declined, so it is filled to 100 percent again.
    // Both openings must happen in this one run, because only the second of a session offers the
    // doubling at once.
    pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 100}}})");
    SlotsPlay::TapSpin(pilot, "lose");
    // The losing spin has to be over before the bank is tapped again.
    SlotsPlay::Finish(pilot);
    pilot.Tap("Piggy bank");
    pilot.Until("DOUBLE IT!");
    pilot.Wait(1);
}

GALLERY_SCREEN(PopUpOverlay) {
    PopUpOverlay::Instance()->OpenSuccess(250'000, 12);
}

GALLERY_SCREEN(PopUpOverlay_Collection) {
    PopUpOverlay::Instance()->OpenCollection(CollectiblesType::Stones, 500'000);
}

namespace {

/// A machine's spin that wins the jackpot of that kind.
void WinJackpot(Pilot& pilot, const char* kind) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    // The kind goes into the forced outcome unchanged, so it must be one that the sandbox knows,
    // such as CASH or VIP.
    SlotsPlay::Spin(pilot, {{"kind", "jackpot"}, {"jackpot", kind}});
    pilot.Until("CashPrizeRevealOverlay");
}

} // namespace

GALLERY_SCREEN(CashPrizeRevealOverlay) {
    WinJackpot(pilot, "CASH");
    pilot.Wait(1.5);
}

GALLERY_SCREEN(CashPrizeRevealOverlay_Vip) {
    WinJackpot(pilot, "VIP");
    pilot.Wait(1.5);
}

GALLERY_SCREEN(CashPrizeRevealOverlay_Moneyball) {
    // The prize is staged with the round, and nothing is daubed or called here; the screen just
    // waits for the reveal.
    BingoPlay::Enter(pilot, 1, R"({"moneyball": {"cur1": 5}})");
    pilot.Until("CashPrizeRevealOverlay");
    pilot.Wait(1.5);
}

// Over the pick game that a machine's bonus symbols open.
GALLERY_SCREEN(CashPrizeRevealOverlay_Minigame) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsPlay::Spin(pilot, "cashBonus");
    pilot.Until("CashPrizeRevealOverlay");
    // Longer than the wait of the other reveals, which take 1.5 seconds.
    pilot.Wait(4);
}

GALLERY_SCREEN(ClaimCashPromptOverlay) {
    pilot.Stage(R"({"marketing": {"settings": {"CashClaimDisplayVIP": true, "CashClaimDisplayClose": true}}})");
    // This returns with the reveal already up, so the wait for it to be gone cannot pass before it
    // has even appeared.
    WinJackpot(pilot, "CASH");
    // After the reveal.
    pilot.UntilGone("CashPrizeRevealOverlay");
    pilot.Until("ClaimCashPromptOverlay");
    pilot.Wait(1);
    pilot.Tap("ClaimCashPromptOverlay.confirmCashGrp");
}

GALLERY_SCREEN(HowToWinOverlay) {
    pilot.Tap("TopBarHUD.howToWinButton");
    pilot.Until("HowToWinOverlay");
    pilot.Wait(1);
}

GALLERY_SCREEN(SweepstakesLobby) {
    pilot.Tap("PRIZES");
    pilot.Tap("SweepstakesLobby.sweepstakesButton");
    pilot.Wait(1);
    pilot.Tap("Info");
}

GALLERY_SCREEN(SweepstakesLobby_History) {
    // The fault stands in for the whole history, with status 200 so that it is read as a normal
    // answer. The times are in milliseconds and about 28 hours apart, and by time the lists
    // interleave: tournament, bingo, tournament, bingo tournament. One tournament has a list of
    // prizes and the other the plain text NO_PRIZE_WON, so both forms are shown.
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "batch/playerhistory", "status": 200, "body": {"status": true, "data": {
        "tournaments": [
            {"created": 1803900000000, "playerRank": 1, "playersPrize": [{"cur1": 25, "cur3": 500000}]},
            {"created": 1803700000000, "playerRank": 42, "playersPrize": "NO_PRIZE_WON"}],
        "bingo": [{"created": 1803800000000, "prize": {"cur2": 12, "cur3": 84000, "cur4": 3, "xp": 400}}],
        "bingoTournaments": [{"created": 1803600000000, "prize": {"cur10": [{"type": "BINGO_P_CARD"}]}}]}}}}})");
    pilot.Tap("PRIZES");
    pilot.Tap("HISTORY");
}

GALLERY_SCREEN(SweepstakesLobby_Winners) {
    pilot.Tap("PRIZES");
    pilot.Tap("WINNERS");
}

GALLERY_SCREEN(SweepstakesLobby_OverSlots) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    // The machine is entered first, so the sweepstakes open from the top bar over it and not over
    // the lobby.
    pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
}

// Nothing has to be tapped; the game as it starts is the picture.
GALLERY_SCREEN(RotatingSweepstakesItem) {}

GALLERY_SCREEN(InstantWinItem) {
    pilot.Tap("SLOTS");
}
