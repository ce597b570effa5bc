/*
 * Drives the app by taps and waits through three tournament entries: one paid with tickets that
 * must first be bought, one started from the hot list and later resumed, and one ended by hand. A
 * test picks a card by its price, clicks that card's own join button and waits until the round is
 * uncovered before it checks anything. Staged backend data has to come before the load, and the
 * recorded backend calls show what was paid.
 */
#include "backend/models/SpinModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "slots/engine/SlotsSession.h"
#include "store/shop/ShopOverlay.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

using testing::HasSubstr;

namespace {

class TournamentEntryJourney : public LobbyTest {
protected:
    static int Tickets() { return BingoDataManager::Instance()->NumberOfPrizeRoundCards(); }

    // Gives the first card whose price satisfies the test, or an empty handle, so callers assert
    // on it. An inactive card or one with an empty buyIn is turned into nullopt before its price
    // is asked for, so the predicate sees real prices only.
    static Weak<TournamentItem> CardIn(Node list, const std::function<bool(const TournamentPrice&)>& costs) {
        for (const auto& card : list.GetComponentsInChildren<TournamentItem>())
            if (const auto price =
                    card->IsActive() && !card->Shown()->buyIn.empty() ? card->Shown()->Price() : std::nullopt;
                price && costs(*price))
                return card;
        return {};
    }

    static Button JoinButtonOf(const Weak<TournamentItem>& card) {
        return Button(card->GetNode().Get<Node>("joinButton"));
    }

    void TapWhenSeen(const char* caption) {
        pilot.Until(caption);
        pilot.Tap(caption);
    }

    // The HUD can exist while a loading screen still covers it, so both overlays must be gone
    // before the round is tapped or read.
    void UntilInRound() {
        pilot.Until("TournamentHUD");
        pilot.UntilGone("LoadingOverlay");
        pilot.UntilGone("LoadingIndicatorOverlay");
    }
};

TEST_F(TournamentEntryJourney, TicketsBoughtInTheShopPayForTheEntry) {
    StageBackend(R"({"player": {"tickets": 1}})");
    Load();
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    // The player is staged with 1 ticket, so a price above 1 makes the first click end in the
    // refusal prompt.
    const auto card =
        CardIn(TournamentLobby::Exist()->GetNode(), [](const TournamentPrice& cost) { return cost.pCard > 1; });
    ASSERT_TRUE(card);
    const int price = card->Shown()->Price().value().pCard;

    JoinButtonOf(card).Click();
    pilot.Until(Format("requires {0} Golden Tickets to enter", price));
    pilot.Tap("Open Shop");
    pilot.Until("ShopOverlay");
    EXPECT_TRUE(Toggle(ShopOverlay::Exist()->GetNode().Get<Node>("m_creditsToggle")).IsOn());
    // A pass ends only when the count has risen above what it was at its start, so the loop cannot
    // buy again on a stale count. From 1 ticket and a price of 2, one pass is enough.
    while (Tickets() < price) {
        const int held = Tickets();
        pilot.Tap("ShopOverlay.goldenTicketButton");
        pilot.Until("RewardOverlay");
        pilot.Tap("RewardOverlay.claimBtn");
        pilot.Until("a ticket", [&] { return Tickets() > held; });
        pilot.UntilGone("LoadingIndicatorOverlay");
    }
    pilot.Tap("ShopOverlay.closeButton");
    pilot.UntilGone("ShopOverlay");

    // Counted anew, since the shop may have left more tickets than the price; the entry must take
    // exactly the price from this number.
    const int held = Tickets();
    JoinButtonOf(card).Click();
    pilot.Until(Format("enter this tournament for {0} Golden Tickets?", price));
    pilot.Tap("Yes");
    UntilInRound();
    EXPECT_EQ(Tickets(), held - price);
    EXPECT_THAT(pilot.Backend().Sent("tournaments/buyin").back().body.dump(), HasSubstr("pCard"));
}

TEST_F(TournamentEntryJourney, ARoundEnteredFromWhatsHotReturnsThere) {
    Load();
    // A price in cur3 alone, so that the entry needs neither a ticket nor a video and one "Yes"
    // settles it.
    const auto card = CardIn(Part("hotListParent"), [](const TournamentPrice& cost) {
        return cost.cur3 > 0 && cost.cur4 == 0 && cost.pCard == 0 && cost.rewardedVideo == 0;
    });
    ASSERT_TRUE(card);
    // Copied, because after the round the cards are fetched afresh and recognised by this title.
    const std::string title = card->Shown()->title;
    JoinButtonOf(card).Click();
    TapWhenSeen("Yes");
    UntilInRound();
    EXPECT_TRUE(TopBarHUD::HasNavigatedFromWhatsHot);

    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Wait(1);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_TRUE(Part("hotListParent").ActiveInHierarchy());
    // Several cards may carry the title, and one that offers to resume is enough.
    bool resumes = false;
    for (const auto& shown : Part("hotListParent").GetComponentsInChildren<TournamentItem>())
        if (shown->Shown()->title == title) resumes |= Label(JoinButtonOf(shown)).Text() == "RESUME";
    EXPECT_TRUE(resumes);

    // Taken after the first entry was paid, so any further buy-in during the resume would make the
    // counts differ.
    const size_t buyIns = pilot.Backend().Sent("tournaments/buyin").size();
    for (const auto& shown : Part("hotListParent").GetComponentsInChildren<TournamentItem>())
        if (shown->Shown()->title == title) JoinButtonOf(shown).Click();
    UntilInRound();
    EXPECT_EQ(pilot.Backend().Sent("tournaments/buyin").size(), buyIns) << "a resumed round is not paid again";
}

TEST_F(TournamentEntryJourney, ARoundEndsEvenWhenTheStandingsLeaveThePlayerOut) {
    Load();
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    // Kept before the click, as its rank is still needed for the closing text when the round is
    // over.
    const auto tournament = TournamentLobby::Exist()->activeTournaments.front()->Shown();
    JoinButtonOf(TournamentLobby::Exist()->activeTournaments.front()).Click();
    UntilInRound();

    AWSResponseModels::SpinDataModel spin;
    // The coins repeat the present credits, so the update changes only the standings: two
    // participants, of whom the list names one, and not the player.
    spin.coins = static_cast<int64_t>(SlotsSession::TournamentPanel()->Credits().value());
    spin.numParticipants = 2;
    spin.topPlayersList = {{.rank = 1, .score = 900, .playerName = "Amara"}};
    SlotsSession::TournamentPanel()->UpdateData(spin);
    SlotsSession::TournamentPanel()->EndTournament("time");
    pilot.Until("Tournament Complete");
    // The rank comes from the tournament's own model, which must hold a number here, and the score
    // is 0 because no spin was played.
    EXPECT_TRUE(
        pilot.Sees(Format("Your score is 0 and\nyou're currently ranked {0}.", *tournament->playersRank.Number())));
    pilot.Tap("PromptOverlay.okayButton");
    pilot.Until("TournamentLobby");
    pilot.UntilGone("TournamentHUD");
}

} // namespace
