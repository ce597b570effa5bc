/*
 * Drives a bingo round through an app sandbox and checks what the player sees, what is posted and
 * what reaches the wallet. Tests on BingoRecordsTest resume a round and push progress records into
 * it by hand, while those on BingoRoundTest go through the lobby, single claims, the store or the
 * countdown. Replies are staged with Answer or Stage before the action that asks for them, then
 * pilot waits or taps. Balances are compared with a figure taken beforehand, since the player's
 * state carries over between the steps and loops of a test.
 */
#include "tests/support/BingoRoundTest.h"

#include "bingo/round/HotSquareClaim.h"
#include "bingo/round/panels/BingoBroadcaster.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "engine/world/Scenes.h"
#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "platform/standins/SoundStandIn.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "shell/startup/GameLoader.h"

using namespace testing;

namespace {

// Five groups of five numbers, and the tests count cells through them in order: cell 0 holds 1,
// cell 1 holds 2 and cell 24 holds 65. Calling 1 to 5 therefore completes the first group.
constexpr auto card = "[[1,2,3,4,5],[16,17,18,19,20],[31,32,0,34,35],[46,47,48,49,50],[61,62,63,64,65]]";

/// A resumed round that the sandbox does not run, so that the test sends every record.
class BingoRecordsTest : public BingoRoundTest {
protected:
    // Joins through a round built from JSON, so cards and hotSquares must be JSON text and go in
    // unescaped. The second's wait lets the round come up before a test touches Round().
    void Resume(const std::string& cards, const std::string& hotSquares = "[]") {
        Bingo()->JoinBingo(FromJsonText<BingoRoundPtr>(R"({"bingoId": "test-1", "buttonStatus": "RESUME", "cards": )" +
                                                       cards + R"(, "hotSquareRewards": )" + hotSquares + "}"),
                           nullptr);
        pilot.Wait(1);
    }

    // winners and moneyballs go in as strings that hold JSON, not as nested JSON, which is why
    // ProcessInnerJson has to run before the round gets the record. They are set after fields is
    // parsed, so they replace members of the same name given there.
    void Push(const std::string& fields, const std::string& winners = "[]", const std::string& moneyballs = "[]") {
        Json record = Json::parse(fields);
        record.update({{"winners", winners}, {"moneyballs", moneyballs}});
        Round()->OnBingoProgress(FromJson<BingoProgressDataModel>(record).ProcessInnerJson());
    }

    // Builds a winners text that names the current player, so that the round takes the 700 of cur3
    // as the player's own. It must be called once Player() exists, hence a function and not a
    // constant.
    static std::string OwnWin() {
        return R"([{"playerId": ")" + Player()->PlayerId() + R"(", "prize": {"cur3": 700}}])";
    }
};

} // namespace

TEST_F(BingoRecordsTest, CatchesUpSilentlyAndSkipsBadBallsAndStaleRecords) {
    // The first card is a single number and is dropped, which leaves one dealt card out of two
    // sent.
    Resume(Format("[[[1]], {0}]", card));
    EXPECT_EQ(Bingo()->NumberCards(), 1);
    // Of twelve entries, 0 and 76 are out of range and the second 2 is a repeat, so nine balls
    // count: 1, 2, 3, 4, 5, 16, 17, 18 and 75. The unreadable winners text does not stop the balls
    // from being taken.
    Push(R"({"ballDropOrder": [1, 0, 76, 2, 2, 3, 4, 5, 16, 17, 18, 75]})", "garbage",
         R"([{"ball": 3, "prize": {"cur1": 5}}])");
    pilot.Wait(1);
    EXPECT_EQ(Round()->BallsCalled(), 9);
    // Nine balls arrive at once, but the last is the one announced: 75 is heard and no B ball is.
    // The moneyball on 3 was passed on the way, so its reveal does not open either.
    EXPECT_THAT(SoundStandIn::Played(), AllOf(Contains("bingo-o"), Contains("75"), Not(Contains("bingo-b"))));
    EXPECT_FALSE(pilot.Sees("CashPrizeRevealOverlay"));

    // This record has no balls while the round already holds nine, so it is out of date and its
    // countdown must not show.
    Push(R"({"ballDropSeconds": 9})");
    EXPECT_FALSE(pilot.Sees("COMING UP NEXT"));

    // Cell 24 holds 65, which has not been called, so the tap must leave it undaubed.
    pilot.Tap("BingoCell[24]");
    EXPECT_FALSE(Round()->m_card[0]->cells[24]->IsDaubed());
    BingoPlay::Daub(pilot, 0);
    EXPECT_THAT(Round()->m_card[0]->CheckCard(), ElementsAre(0));
    Answer("POST bingo/test-1", "{}");
    pilot.Tap("BINGO!");
    pilot.Until("NICE TRY!");
    // The call ends with the card's place among the two cards sent, 2, although it is the first
    // card dealt.
    EXPECT_THAT(pilot.Backend().Sent("POST bingo/test-1").at(0).call, EndsWith("/2"));
}

// Balls, a countdown or a moneyball's ball that cannot be read are no 0s to play: the whole record is refused.
TEST_F(BingoRecordsTest, ARecordThatCannotBeReadWholeIsRefusedWhole) {
    Resume(Format("[{0}]", card));
    const auto query = [&](const std::string& record) {
        // Doubled braces are how Format writes a literal brace; {0} is replaced by the record. The
        // reply has to be staged before the query is made.
        Answer("POST graphql", Format(R"({{"getBingoRecord": {0}}})", record));
        Round()->QueryBingoProgress(false, false);
        pilot.Wait(0.5);
    };
    // Each record has balls that read, such as the 1 before the null, so a count of 0 shows that
    // nothing was taken from the readable part.
    for (const char* record :
         {R"({"ballDropOrder": [1, null, 3]})", R"({"ballDropOrder": [1, 2], "ballDropSeconds": "lots"})",
          R"({"ballDropOrder": [1, 2], "moneyballs": "[{\"ball\": -4321, \"prize\": {}}]"})"}) {
        query(record);
        EXPECT_EQ(Round()->BallsCalled(), 0) << record;
        EXPECT_FALSE(Round()->LatestRecord()) << record;
    }
    // A countdown of -1 still reads, unlike the ball of -4321 above, so the five balls and the 12
    // participants are taken. This also shows that the refused records did not block a later good
    // one.
    query(R"({"ballDropOrder": [1, 2, 3, 4, 5], "ballDropSeconds": -1, "numParticipants": 12})");
    EXPECT_EQ(Round()->BallsCalled(), 5);
    const Label players(Round()->m_prizeController.Get(), "numParticipantsText");
    EXPECT_EQ(players.Text(), "12");
    // A count that cannot be read is shown as nothing, not as 0.
    Push(R"({"ballDropOrder": [1, 2, 3, 4, 5], "numParticipants": "lots"})");
    EXPECT_EQ(players.Text(), "");

    // A call's answer whose bingos or daubs cannot be read is none.
    BingoPlay::Daub(pilot, 0);
    // bingoWins would be readable alone; the one bad entry in invalidDaubs makes the whole answer
    // count for nothing, so the card does not become a bingo.
    Answer("POST bingo/test-1", R"({"bingoWins": [[[1]]], "invalidDaubs": [[4, "lots"]]})");
    pilot.Tap("BINGO!");
    pilot.Wait(1);
    EXPECT_FALSE(Round()->m_card[0]->isBingo());
}

TEST_F(BingoRecordsTest, ACardWithANumberThatCannotBeReadIsNotDealt) {
    // The second card differs from the first by a null where 18 stood. It is left out whole and
    // the good card beside it is still dealt.
    Resume(Format(R"([{0}, [[1, 2, 3, 4, 5], [16, 17, null, 19, 20], [31, 32, 0, 34, 35], [46, 47, 48, 49, 50],
                         [61, 62, 63, 64, 65]]])",
                  card));
    EXPECT_EQ(Bingo()->NumberCards(), 1);
}

TEST_F(BingoRecordsTest, TheCardsTakeDaubsWhileAMoneyballIsRevealed) {
    Resume(Format("[{0}]", card));
    const struct {
        const char* balls;
        const char* moneyballs;
        int cell;
    } reveals[] = {
        {"[1, 3]", R"([{"ball": 3, "prize": {"cur1": 5}}])", 0},
        {"[1, 3, 2, 4]", R"([{"ball": 3, "prize": {"cur1": 5}},
                             {"ball": 4, "prize": {"cur10": [{"type": "VIP", "metal": "GOLD", "days": 1}]}}])",
         1},
    };
    // A record carries the whole ball order so far, so the second repeats 1 and 3 and their
    // moneyball, and 4 brings the new reveal. Each pass taps a cell whose ball is in that pass's
    // record: cell 0 for 1, then cell 1 for 2.
    for (const auto& reveal : reveals) {
        Push(Format(R"({{"ballDropOrder": {0}}})", reveal.balls), "[]", reveal.moneyballs);
        pilot.Until("CashPrizeRevealOverlay");
        pilot.Wait(0.5);
        // The tap must land while the overlay is still up, which is why it comes between Until and
        // UntilGone; after the overlay has gone it would prove nothing.
        pilot.Tap(Format("BingoCell[{0}]", reveal.cell));
        EXPECT_TRUE(Round()->m_card[0]->cells[reveal.cell]->IsDaubed()) << reveal.moneyballs;
        pilot.UntilGone("CashPrizeRevealOverlay");
    }
}

TEST_F(BingoRecordsTest, AHandDaubInsideTheAutoDaubWaitClaimsOnce) {
    // Five and a half hours are left when this is set, and a second or more passes during Resume,
    // so the button reads 5:29 and not 5:30.
    Player()->SetBingoAutoDaubBoosterExpirationDate(Clock::UtcNow().AddHours(5.5));
    Resume(Format("[{0}]", card), R"([[{"type": "cur3", "value": 40, "location": "B1"}]])");
    Push("{}");
    pilot.Tap("Auto daub");
    EXPECT_TRUE(pilot.Sees("5:29"));
    Answer("POST bingo/rewards", R"({"cur3": 1})");
    // Balls 1 and 2 arrive together and cell 0 is tapped at once, before the automatic daub gets
    // to it. Two seconds later cell 1 has been daubed without a tap, which proves that the
    // automatic daub ran, yet the hot square on cell 0 was claimed just once.
    Push(R"({"ballDropOrder": [1, 2]})");
    pilot.Tap("BingoCell[0]");
    pilot.Wait(2);
    EXPECT_EQ(Sent("POST bingo/rewards"), 1u);
    EXPECT_TRUE(Round()->m_card[0]->cells[1]->IsDaubed());

    // Days are rounded up here: 25 hours read as 2 DAYS. The results panel's EndsInString rounds
    // down instead, so the two texts are not interchangeable.
    Player()->SetBingoAutoDaubBoosterExpirationDate(Clock::UtcNow().AddHours(25));
    Round()->UpdateAutoDaubBooster();
    pilot.Wait(2);
    EXPECT_TRUE(pilot.Sees("2 DAYS"));
}

TEST_F(BingoRecordsTest, ARoundIsSettledOnceAndEarlyResultsDoNotOverwriteIt) {
    Resume(Format("[{0}]", card));
    const uint64_t coins = Player()->Coins();
    Round()->m_card[0]->SetBingo(true);
    // The win arrives first while the round is still open, then twice more with the round ended.
    // Three records name the same 700, and the balance may rise by it once.
    Push(R"({"ballDropOrder": [1]})", OwnWin());
    for (int repeat = 0; repeat < 2; ++repeat) {
        Push(R"({"ballDropOrder": [1], "roundHasEnded": true})", OwnWin());
        pilot.Wait(3);
    }
    EXPECT_EQ(Player()->Coins(), coins + 700);
    EXPECT_TRUE(pilot.Sees("Next Round Starting Soon"));
}

TEST_F(BingoRecordsTest, LeavingJustBeforeTheResultsStillCredits) {
    Resume(Format("[{0}]", card));
    const uint64_t coins = Player()->Coins();
    // There is no wait between the final record and the Back tap, so the player leaves before the
    // results have played out. The credit must not depend on that display finishing.
    Push(R"({"roundHasEnded": true})", OwnWin());
    pilot.Back();
    pilot.Tap("OK");
    pilot.UntilGone("BingoHUD");
    EXPECT_EQ(Player()->Coins(), coins + 700);
}

// The wallet takes the coins and diamonds of the player's own bingos whole or not at all: of a prize that spoils
// one part, nothing shows, flies or is paid, and the player reads that it is pending.
TEST_F(BingoRecordsTest, OwnBingosArePaidWholeOrNotAtAll) {
    // The unreadable part is cur4 in the first prize and cur3 in the second, so each currency is
    // tried as the good half that must be held back too.
    for (const char* prize : {R"({"cur2": 3, "cur3": 5000, "cur4": -1})", R"({"cur3": -4321, "cur4": 3})"}) {
        Resume(Format("[{0}]", card));
        // Taken anew on each pass, after Resume, so that a pass is measured against its own start.
        const uint64_t coins = Player()->Coins();
        const int diamonds = Player()->Diamonds();
        Push(R"({"roundHasEnded": true})",
             Format(R"([{{"playerId": "{0}", "prize": {1}}}])", Player()->PlayerId(), prize));
        pilot.Until("Your bingo prize is pending, you'll receive it at a later time.");
        const auto flights = GameLoader::Instance()->GetNode().GetComponentInChildren<FlyInLayer>();
        // The layer may hold icons that are not in use, so the check is for active ones and not
        // for an empty layer.
        EXPECT_FALSE(std::ranges::any_of(flights->GetNode().GetComponentsInChildren<AnimationObject>(),
                                         [](const auto& icon) { return icon->IsActive(); }))
            << prize;
        // No digit may appear in the rewards text, since even the readable amount would promise
        // something that was not paid.
        EXPECT_THAT(Text::Join(pilot.Texts("BingoResultsController.rewards"), " "), Not(ContainsRegex("[0-9]")))
            << prize;
        EXPECT_TRUE(pilot.Sees("Your prize is pending.")) << prize;
        EXPECT_EQ(Player()->Coins(), coins) << prize;
        EXPECT_EQ(Player()->Diamonds(), diamonds) << prize;
        // The prompt has to be gone before the next pass resumes another round in the same app, or
        // the next Until could match the old one.
        pilot.Tap("PromptOverlay.okayButton");
        pilot.UntilGone("PromptOverlay");
    }
}

TEST_F(BingoRecordsTest, ARoundWithoutCardsOrWithoutARecordLeadsOut) {
    // The first pass has no cards; the second has a good card but never gets a Push, so no record
    // arrives. Both must end in the same prompt and back in the lobby.
    for (const std::string& cards : {std::string("[]"), Format("[{0}]", card)}) {
        Resume(cards);
        pilot.Until("Bingo Loading Failed");
        pilot.UntilGone("BingoHUD");
        pilot.Tap("PromptOverlay.okayButton");
        pilot.Wait(2);
        // Looks for Loading anywhere in a screen's name, so a loading screen left open behind the
        // prompt fails the test as well.
        EXPECT_THAT(pilot.Screens(), AllOf(Contains("BingoLobby"), Not(Contains(HasSubstr("Loading")))));
    }
}

TEST_F(BingoRecordsTest, TheSameNextRoundIsAskedForOnceASecond) {
    Resume(Format("[{0}]", card));
    // The staged next round has the id of the round being played, so it is not a new one and the
    // callback must not run; FAIL() in it catches that.
    Stage(R"({"fault": {"route": "/next", "status": 200, "times": -1,
                        "body": {"status": true, "data": {"nextRound": {"bingoId": "test-1"}}}}})");
    BingoHUD::Exist()->GetNextRound([](const auto&) { FAIL(); });
    pilot.Wait(3.5);
    // Asking at about 0, 1, 2 and 3 seconds gives four requests in 3.5 seconds. Three are accepted
    // because the time that replies take can push the last one out.
    EXPECT_THAT(Sent("/next"), AllOf(Ge(3u), Le(4u)));
}

TEST_F(BingoRecordsTest, FulfilmentPlaysEachPrizeAndSurvivesOneThatNeverAnswers) {
    Resume(Format("[{0}]", card));
    BingoHUD::Exist()->prizesTrack->cur1 = 2;
    // Four prizes are sent: cash, an empty list, a VIP entry without metal or days, and a complete
    // VIP entry. The jackpot sound is expected exactly twice in all, so the two incomplete ones
    // must neither sound nor stop the queue.
    Answer("/test-1", R"([{"cur1": 2}, {"cur10": []}, {"cur10": [{"type": "VIP"}]},
                          {"cur10": [{"type": "VIP", "metal": "BASE", "days": 1}], "vipFulfillmentResult": {}}])");
    Push(R"({"roundHasEnded": true})");
    pilot.Until("ClaimCashPromptOverlay");
    pilot.UntilGone("CashPrizeRevealOverlay");
    // Naming ScreenBase makes this a non-virtual call, so an override of Close would not run. The
    // prompt goes away without its usual ending, and the queue must still move on to the next
    // reveal.
    ClaimCashPromptOverlay::Exist()->ScreenBase::Close();
    pilot.Until("CashPrizeRevealOverlay");
    pilot.Wait(0.5);
    EXPECT_THAT(SoundStandIn::Played(), Contains("slotsjackpot").Times(2));
}

TEST_F(BingoRoundTest, AnEntryIsPaidOnceAndOnlyWhenConfirmed) {
    const uint64_t coins = Player()->Coins();
    // The entry is refused with status 400, so the coins must be as before once the HUD has
    // closed.
    Stage(R"({"fault": {"route": "bingo/details", "status": 400,
                        "body": {"status": false, "errorCode": "BINGO_DETAILS_ROUND_HAS_ENDED"}}})");
    BingoPlay::Join(pilot, 2);
    pilot.Until("please try joining another");
    pilot.UntilGone("BingoHUD");
    pilot.Tap("PromptOverlay.okayButton");
    EXPECT_EQ(Player()->Coins(), coins);

    // A double tap, and then a reply that comes after the player has left.
    Stage(R"({"fault": {"route": "bingo/details", "delay": 3}})");
    // The second join asks for three cards while the first is still waiting for its reply. Paying
    // for both would cost five bets; the expected cost is two.
    BingoPlay::Join(pilot, 2);
    BingoPlay::Join(pilot, 3);
    pilot.Until("BingoHUD");
    // The HUD closes before the three-second reply is in, and the four-second wait runs past it.
    // The reply confirms the entry, so the two cards are still charged after the player has gone.
    Round()->endGame = true;
    BingoHUD::Exist()->Close("inactivity");
    pilot.Wait(4);
    EXPECT_EQ(Player()->Coins(), coins - 2 * BingoPlay::bet);
    ExpectWalletsAgree();
}

TEST_F(BingoRoundTest, AHotSquareGrantsTheFirstKindThatItsReplyMatches) {
    // Each row holds the square, the reply and the prize expected in track. Order matters when a
    // reply fits several kinds: cur1 wins over submitted entries, and these over cur3. For cur3,
    // cur4 and points the amount comes from the square, so value 40 beats a reply of 999. A
    // furniture square without an item, and a reply with cur2 alone, track nothing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{}", R"({"cur1": 2.5, "submittedEntriesList": [{"submittedCount": 3}]})", R"({"cur1": 2.5})"},
        {"{}", R"({"submittedEntriesList": [{"submittedCount": 3}], "cur3": 1})", R"({"cur2": 3})"},
        {R"({"value": 40})", R"({"cur3": 999})", R"({"cur3": 40})"},
        {R"({"value": 4})", R"({"cur4": 1})", R"({"cur4": 4})"},
        {R"({"value": 6})", R"({"tournamentData": [{"tournamentId": "t", "totalPoints": 66}]})", R"({"cur5": 6})"},
        {"{}", R"({"cur10": [{"type": "VIP", "days": 2}]})", R"({"cur10": [{"type": "VIP", "days": 2}]})"},
        {R"({"type": "FURNITURE", "item": {"type": 1, "index": 2}})", R"({"furniture": {}})",
         R"({"cur10": [{"type": "FURNITURE", "cType": 1, "cIndex": 2}]})"},
        {R"({"type": "COLLECTIBLE", "item": {"type": 3, "index": 4}})", R"({"collectibles": {}})",
         R"({"cur10": [{"type": "COLLECTIBLE", "cType": 3, "cIndex": 4}]})"},
        {R"({"type": "FURNITURE"})", R"({"furniture": {}})", "{}"},
        {"{}", R"({"expAwarded": 5, "playerExp": 12, "playerExpNextLevel": 99, "playerLevel": 900})", "{}"},
        {"{}", R"({"cur2": 8})", "{}"},
    };
    const uint64_t coins = Player()->Coins();
    const int diamonds = Player()->Diamonds();
    for (const auto& [square, reply, tracked] : cases) {
        const auto track = std::make_shared<PrizeDataModel>();
        Answer("POST bingo/rewards", reply);
        // The claim is a temporary that ends with this statement, so work left for the wait must
        // not lean on it. The shared track is what the result is read from afterwards.
        HotSquareClaim({.bingoId = "r"}, FromJsonText<BingoDetailsHotSquareDataModel>(square), track).Post();
        pilot.Wait(0.5);
        // Both sides pass through the same model before they are compared, so differences in how
        // the JSON was written do not count.
        EXPECT_EQ(ToJson(*track), ToJson(FromJsonText<PrizeDataModel>(tracked))) << reply;
    }
    // One row pays coins and one pays diamonds. The 999 and the 1 in the replies must not show up
    // in these totals, while experience and tournament points are set to the reply's totals, 12
    // and 66.
    EXPECT_EQ(Player()->Coins(), coins + 40);
    EXPECT_EQ(Player()->Diamonds(), diamonds + 4);
    EXPECT_EQ(Player()->Experience(), 12);
    EXPECT_EQ(Player()->GetTournamentPointsFromTournamentId("t").totalPoints.Known(), 66);
}

// A claim's level, experience or points that cannot be read leave the player's as they were, and nothing of them shows.
TEST_F(BingoRoundTest, AHotSquaresFiguresThatCannotBeReadLeaveThePlayersAsTheyWere) {
    const auto claim = [&](const char* reply) {
        const auto track = std::make_shared<PrizeDataModel>();
        Answer("POST bingo/rewards", reply);
        HotSquareClaim({.bingoId = "r"}, FromJsonText<BingoDetailsHotSquareDataModel>(R"({"value": 6})"), track).Post();
        pilot.Wait(0.5);
        return track;
    };
    // An award that cannot be read is said to be pending, and the totals that can be read are taken.
    claim(R"({"expAwarded": "lots", "playerExp": 12, "playerExpNextLevel": 99, "playerLevel": 901})");
    // Award and totals are judged apart: the unreadable award shows as pending while 12 and 901
    // are stored. These become the standing values for the replies below.
    EXPECT_TRUE(pilot.Sees("REWARD PENDING"));
    EXPECT_EQ(std::tuple(Player()->Experience(), Player()->Level()), std::tuple(12, 901));

    Player()->SetTournamentPoints({{.tournamentId = "t", .totalPoints = 7}});
    // Each experience reply spoils, zeroes or leaves out one total, and the readable ones use 13
    // or 902 so that taking just part of a reply would change the stored 12 and 901.
    const char* replies[] = {
        R"({"expAwarded": 5, "playerExp": 13, "playerExpNextLevel": 99, "playerLevel": "lots"})",
        R"({"expAwarded": 5, "playerExp": -4321, "playerExpNextLevel": 99, "playerLevel": 902})",
        R"({"expAwarded": 5, "playerExp": 13, "playerExpNextLevel": 1e39, "playerLevel": 902})",
        R"({"expAwarded": 5, "playerExp": 13, "playerLevel": 902})",
        R"({"expAwarded": 5, "playerExp": 13, "playerExpNextLevel": 99, "playerLevel": 0})",
        R"({"expAwarded": 5, "playerExp": 13, "playerExpNextLevel": 99, "playerLevel": null})",
        R"({"expAwarded": 5, "playerExp": 13, "playerExpNextLevel": 0, "playerLevel": 902})",
        R"({"expAwarded": 5, "playerExp": null, "playerExpNextLevel": 99, "playerLevel": 902})",
        R"({"tournamentData": [{"tournamentId": "t", "totalPoints": "lots"}]})",
        R"({"tournamentData": [{"tournamentId": "u", "totalPoints": 9}, {"tournamentId": "t", "totalPoints": null}]})",
    };
    for (const char* reply : replies) {
        const auto track = claim(reply);
        EXPECT_EQ(std::tuple(Player()->Experience(), Player()->Level()), std::tuple(12, 901)) << reply;
        EXPECT_EQ(Player()->GetTournamentPointsFromTournamentId("t").totalPoints.Known(), 7) << reply;
        // In the last reply the entry for u reads and comes before the bad one for t. It must
        // still not be stored, so the list has to be checked whole before it is applied.
        EXPECT_EQ(Player()->GetTournamentPointsFromTournamentId("u").totalPoints.Known(), std::nullopt) << reply;
        // The square is worth 6, but with the totals unreadable those points may not be tracked
        // either.
        EXPECT_FALSE(track->cur5.Given()) << reply;
    }
}

TEST_F(BingoRoundTest, TheStoreCountsTicketsAgesItsListsAndPicksTheLiveRound) {
    Bingo()->InitBingo(FromJsonText<BingoDataModel>(R"({
        "active": [{"bingoId": "s", "reportingShortCode": "BINGO_SHOWDOWN_QUALIFIER"},
                   {"bingoId": "p", "reportingShortCode": "BINGO_PRIZE_ROUND_QUALIFIER"}],
        "comingSoon": [{"bingoId": "m", "reportingShortCode": "BINGO_SHOWDOWN_MEGA_QUALIFIER"}]})"));
    // The prize round is picked although it stands second in the active list. Once the first round
    // can be resumed, that one goes ahead of it; the round still to come is picked in neither
    // case.
    EXPECT_EQ(Bingo()->GetLiveBingoRound()->bingoId, "p");
    Bingo()->BingoRounds().front()->buttonStatus = "RESUME";
    EXPECT_EQ(Bingo()->GetLiveBingoRound()->bingoId, "s");

    Bingo()->AddCards(1);
    // Taking three from one stops at 0 instead of going to -2. At the other end, adding the
    // largest int to 2 stays at that maximum instead of overflowing.
    Bingo()->MinusCards(3);
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 0);
    Bingo()->AddCards(2);
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 2);
    Bingo()->AddCards(std::numeric_limits<int>::max());
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), std::numeric_limits<int>::max());
    EXPECT_EQ(BingoDataManager::GetNeededVideos("", 9), 0);

    // The lists go stale on reaching thirty seconds: at 29 they are still fresh, and one more
    // second makes them due.
    Clock::Skip(TimeSpan::FromSeconds(29));
    EXPECT_FALSE(Bingo()->BingoNeedsRefresh());
    Clock::Skip(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Bingo()->BingoNeedsRefresh());
}

// Tickets granted while 13 were held, counted once however many of them a refresh of the lists has brought since.
TEST_F(BingoRoundTest, GrantedTicketsAreCreditedLessThoseARefreshBrought) {
    constexpr auto tickets = BingoDataManager::PRIZEROUND_CARD;
    constexpr auto showtime = BingoDataManager::SHOWTIME_CARD;
    const struct {
        const char* since;
        int heldNow;
        int granted;
        int credited;
    } cases[] = {
        {"nothing", 13, 2, 2},
        {"one of them", 14, 2, 1},
        {"both", 15, 2, 0},
        {"both and others", 18, 2, 0},
        {"none, and one was spent", 12, 2, 2},
        {"nothing, and none granted", 13, 0, 0},
    };
    // The credit is the grant less the rise since 13, kept between 0 and the grant. Holding 14
    // with 2 granted gives 2 - 1 = 1, and holding 18 gives 0. Holding 12 is a fall, which must not
    // raise the credit above 2.
    for (const auto& [since, heldNow, granted, credited] : cases) {
        // Another kind of ticket comes first in the list, so the credit has to find its own entry
        // by kind; the 5 showtime cards must stay as they are.
        Bingo()->SetPrizeCards({{showtime, 5}, {tickets, heldNow}});
        EXPECT_EQ(Bingo()->CreditCards(granted, 13), credited) << since;
        EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), heldNow + credited) << since;
        EXPECT_EQ(Bingo()->NumberOfShowtimeCards(), 5) << since;
    }

    // A player who holds none yet is given a count, and the top bar shows it.
    Bingo()->SetPrizeCards({});
    Bingo()->CardLimits().pCardCap = 100;
    EXPECT_EQ(Bingo()->CreditCards(3, 0), 3);
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 3);
    EXPECT_TRUE(pilot.Sees("3/100"));
}

TEST_F(BingoRoundTest, TheAnnouncerCountsDownToStart) {
    bool hasEnded = false;
    // The count of 2 takes two seconds, then Start! stays for about one more. The callback is due
    // when that text goes and not when the count reaches its end, hence the checks at 2.5 and 3.5
    // seconds. hasEnded is captured by reference, so it must outlive the countdown.
    Instantiate<BingoBroadcaster>(Scenes::Persistent())->BroadcastCountdown("", 2, [&] { hasEnded = true; });
    pilot.Wait(2.5);
    EXPECT_TRUE(pilot.Sees("Start!") && !hasEnded);
    pilot.Wait(1);
    EXPECT_TRUE(!pilot.Sees("Start!") && hasEnded);
}
