/*
 * Checks the prize lobby from its cards to its history and winners lists, and a promo code that
 * arrives by link. Tests stage faults whose bodies stand in for backend answers, then compare one
 * field across the rows with the expected order. The lobby is opened both from the main lobby and
 * over a running machine, and leaving it must return the player to where it was opened.
 */
#include "core/Format.h"
#include "engine/world/Time.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "slots/engine/SlotsGameController.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

using testing::ElementsAre;

struct PrizeLobby : LobbyTest {
    /// That field of each card or row.
    static std::vector<std::string> Column(const char* list, const char* field) {
        std::vector<std::string> texts;
        for (const Node& row : SweepstakesLobby::Exist()->GetNode().Get<Node>(list).Children())
            texts.push_back(Label(row.Get<Node>(field)).Text());
        return texts;
    }
};

TEST_F(PrizeLobby, ACardFlipsAndItsEntriesRiseWithPlayAsSeenOverTheMachine) {
    StageBackend(R"({"player": {"level": 900}})");
    Load();
    pilot.Tap("PRIZES");
    pilot.Until("CASH PRIZES");
    pilot.Wait(0.5);
    EXPECT_THAT(Column("m_sweepstakesListParent", "entriesText"), testing::Each("0"));
    pilot.Tap("Info");
    pilot.Until("Entries collected starting at 08:00p ET on 2/28/27.");
    EXPECT_TRUE(pilot.Sees("x25"));

    Play(Theme::SushiRoll);
    // Game time runs four times as fast from here on, which shortens the spin.
    Time::SetScale(4);
    pilot.Wait(1);
    SlotsPlay::Spin(pilot, Json::parse(R"({"kind": "lose", "drops": {"cur2": 4}})"));
    SlotsPlay::Finish(pilot);
    // The expected total comes from the reply to the spin itself, because the spin may earn more
    // than the four entries dropped. The check below therefore asks for at least 4, and the cards
    // must show the very number the backend sent.
    const std::string earned =
        JsonText(pilot.Backend().Sent("POST slots/").back().reply["data"]["submittedEntriesList"][0]["totalEntries"]);
    pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
    pilot.Until("YOUR ENTRIES");
    EXPECT_GE(std::stoi(earned), 4);
    EXPECT_THAT(Column("m_sweepstakesListParent", "entriesText"), testing::Each(earned));

    pilot.Tap("WINNERS");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SweepstakesWinners);
    pilot.Tap("SweepstakesLobby.closeButton");
    pilot.UntilGone("SweepstakesLobby");
    // The winners page was the last one open, yet closing leads back to the machine, which has
    // stayed loaded underneath.
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    EXPECT_TRUE(SlotsGameController::IsLoaded());
}

TEST_F(PrizeLobby, HistoryAndWinnersMergeNewestFirstWhateverTheRecordsLack) {
    Load();
    StageBackend(R"({"fault": [
        {"route": "batch/playerhistory", "status": 200, "body": {"status": true, "data": {
            "tournaments": [{"created": 1709863500000, "playerRank": 2, "playersPrize": "[{\"cur3\": 777}]"},
                            {"created": 2, "playerRank": 11, "playersPrize": "NO_PRIZE_WON"},
                            {"created": 1, "playerRank": 12}],
            "bingo": [{"created": 2}]}}},
        {"route": "batch/recentwinners", "status": 200, "body": {"status": true, "data": {
            "sweeps": [{"dateWon": 1, "playerName": "<size=99>Eve", "facebookPhoto": "file:///etc/passwd", "cur1": 5}],
            "bingoTournaments": [{"dateWon": 2, "playerName": "Bob", "prize": [{"cur1": 3}, {"cur1": 4}]}]}}}]})");
    pilot.Tap("PRIZES");
    pilot.Tap("HISTORY");
    pilot.Until("777");
    // The two lists merge by time: the large stamp first, then the two records stamped 2, then the
    // one stamped 1. The bingo record has no rank and gives an empty text, and 11 and 12 take "th"
    // although they end in 1 and 2.
    EXPECT_THAT(Column("m_historyListParent", "rankText"), ElementsAre("2nd", "11th", "", "12th"));
    // The stamp is 2:05 on March 8, 2024 in UTC, which is five hours earlier, 9:05 in the evening
    // of March 7, in Eastern time.
    EXPECT_EQ(Column("m_historyListParent", "dateText").front(), "3/7/24\n9:05p ");

    pilot.Tap("WINNERS");
    pilot.Until("Bob");
    EXPECT_THAT(Column("m_winnersListParent", "nameText"), ElementsAre("Bob", "<size=99>Eve"));
    // Bob's two prizes of 3 and 4 are added up to $7. The size tag in the other name has to appear
    // as plain text.
    EXPECT_TRUE(pilot.Sees("$7") && pilot.Sees("<size=99>Eve"));
    // The photo address with a file scheme must not turn into a backend request.
    EXPECT_THAT(pilot.Backend().Sent("passwd"), testing::IsEmpty());

    pilot.Tap("SweepstakesLobby.m_headerBackButton");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Sweepstakes);
}

TEST_F(PrizeLobby, AFailedLoadSaysSoAndALateReplyIsHarmless) {
    Load();
    pilot.Tap("PRIZES");
    StageBackend(R"({"fault": {"route": "batch/recentwinners", "status": 400}})");
    pilot.Tap("WINNERS");
    pilot.Until("No winners to show yet");

    pilot.Stage(R"({"clock": {"skipMinutes": 5}})");
    StageBackend(R"({"fault": {"route": "list-active-sweeps", "status": 400, "delay": 1}})");
    pilot.Tap("GIVEAWAYS");
    pilot.Tap("SLOTS");
    // Outlasts the one-second delay, so the failed reply arrives after the player has left for the
    // slots.
    pilot.Wait(1.5);
    EXPECT_FALSE(pilot.Sees("SweepstakesLobby"));
}

TEST_F(PrizeLobby, APromoCodesRewardIsCreditedOnTheTap) {
    Load();
    const int64_t before = pilot.Backend().CurrentPlayer().coins;
    pilot.Link("brivanacasino://?action=promo&arg1=WELCOME");
    pilot.Until("YOUR REWARD:");
    pilot.Tap("RewardOverlay.claimBtn");
    // Read straight after the tap with no wait between, so the credit must already be on the
    // backend; the display may take longer to catch up.
    const int64_t after = pilot.Backend().CurrentPlayer().coins;
    EXPECT_GT(after, before);
    pilot.Until(Grouped(after));
}

} // namespace
