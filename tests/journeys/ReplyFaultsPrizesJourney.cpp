// Prizes on the way to or from a level-up, a video or a cash win.

#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "tests/journeys/ReplyFaults.h"

namespace {

using namespace replyfaults;

/// In the first bingo room, with two cards unlocked by a video.
void CardsUnlocked(Pilot& pilot) {
    Lobby(pilot);
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("the tiles", [] { return BingoLobby::Exist() && !BingoLobby::Exist()->bingoItems.empty(); });
    pilot.Wait(0.6);
    BingoLobby::Exist()->bingoItems.at(0)->OnJoin();
    pilot.Wait(1);
    pilot.Tap("2 CARDS");
    Video(pilot);
    pilot.Wait(1);
}

void ChooseCash(Pilot& pilot) {
    pilot.Tap("ClaimCashPromptOverlay.confirmCashGrp");
    pilot.Tap("ClaimCashPromptOverlay.confirmCashGrp");
}

/// A cash win in the inbox, and the choice of what to take for it.
void CashOffered(Pilot& pilot) {
    Inbox(pilot);
    pilot.Tap("InboxItem");
    pilot.Until("ClaimCashPromptOverlay");
}

void ClaimForm(Pilot& pilot) {
    CashOffered(pilot);
    ChooseCash(pilot);
    pilot.Until("Submit claim");
}

constexpr auto cashWin = R"({"cashPrize": {"cur1": 10}})";

const Route routes[] = {
    {"MysteryGift", "mystery-gift", Staged(R"({"mysteryGifts": [10, 10]})", GiftOffered),
     [](Pilot& pilot) { pilot.Tap("TAP TO CLAIM"); }, pays},
    {"LevelUpDoubled", "LEVEL_UP_DOUBLE", Staged(NearALevel(), Machine(R"({"LevelUpDoublePromptEnable": false})")),
     [](Pilot& pilot) {
         SlotsPlay::Spin(pilot, "lose");
         pilot.Until("LevelUpOverlay");
         pilot.Tap("LevelUpOverlay.m_adBtn");
         Video(pilot);
     },
     pays},
    {"BingoVideoJoin", "bingo/details/", Staged(R"({"bingoVideos": [0, 1, 2, 3]})", CardsUnlocked),
     [](Pilot& pilot) {
         pilot.Tap("2 CARDS");
         WhenSeen(pilot, "Yes");
     },
     pays},
    {"ClaimFormPage", "GET claim/", Staged(cashWin, CashOffered), ChooseCash},
    {"ClaimFormSubmit", "POST claim/", Staged(cashWin, ClaimForm), [](Pilot& pilot) { pilot.Tap("Submit claim"); }},
};

INSTANTIATE_TEST_SUITE_P(PrizeRoutes, ReplyFaultsJourney, Cases(routes), CaseName);
INSTANTIATE_TEST_SUITE_P(PrizeRoutes, LostReplyJourney, LostReplyCases(routes), CaseName);

} // namespace
