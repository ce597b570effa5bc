// Lists that are asked for one by one once the rest are fresh, and the purchases of briefcases.

#include "tests/journeys/ReplyFaults.h"

namespace {

using namespace replyfaults;

/// The bingo lists have just come with the login, so only those made stale at once are asked for again.
std::function<void(Pilot&)> StaleBingo(const char* stale) {
    return Configured(fmt::format(R"({{"DataRefreshThresholds_{}": 0}})", stale));
}

void OpenBingo(Pilot& pilot) {
    pilot.Tap("MainLobbyOverlay.bingoButton");
}

/// A row for each list of the player's history, as the batch reply would hold it.
constexpr auto pastRows = R"({
    "tournaments": [{"type": "tournament", "created": 1700000000000, "tournamentId": "past", "slotTheme": "Fairy",
                     "reportingShortCode": "PAST", "tournamentTitle": "Past", "tournamentVersion": 1,
                     "tournamentRound": 1, "roundScore": 10, "playerRank": 2, "playersPrize": "NO_PRIZE_WON"}],
    "bingo": [{"created": 1700000000000, "bingoId": "past", "reportingShortCode": "PAST", "gameTitle": "Past",
               "prize": {"cur3": 100}}],
    "bingoTournaments": [{"created": 1700000000000, "tournamentId": "past", "reportingShortCode": "PAST",
                          "gameTitle": "Past", "prize": {"cur3": 100}}]})";

/// On the prizes screen's tab, which has been shown once. An empty list is always stale, and all stale come in one
/// batch, so for a history the batch gives each list but the one `left` a row.
std::function<void(Pilot&)> PrizeTab(const char* tab, std::string settings, const char* left = nullptr) {
    return Configured(std::move(settings), [=](Pilot& pilot) {
        if (left) {
            Json rows = Json::parse(pastRows);
            rows.erase(left);
            const Json fault = {{"route", "batch/playerhistory/"}, {"body", {{"status", true}, {"data", rows}}}};
            pilot.Stage({{"sandbox", {{"fault", fault}}}});
        }
        Lobby(pilot);
        pilot.Stage({{"clock", {{"skipMinutes", 16}}}});
        pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
        pilot.Until("YOUR ENTRIES");
        pilot.Tap(tab);
        pilot.Wait(2);
    });
}

std::function<void(Pilot&)> Tab(const char* tab) {
    return [=](Pilot& pilot) { pilot.Tap(tab); };
}

constexpr auto freshHistory = R"({"DataRefreshThresholds_tournament_history": 3600,
    "DataRefreshThresholds_bingo_history": 3600, "DataRefreshThresholds_bingotournament_history": 3600})";

/// Has called bingo on the first card, once a staged moneyball has been revealed.
void Won(Pilot& pilot, const char* staging, bool withMoneyball = false) {
    Lobby(pilot);
    BingoPlay::Join(pilot, 1, staging);
    if (withMoneyball) {
        pilot.Until("CashPrizeRevealOverlay");
        pilot.UntilGone("CashPrizeRevealOverlay");
    }
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
}

/// The round ends, and the results go on until the call is made.
std::function<void(Pilot&)> EndOfRound(const char* call) {
    return [=](Pilot& pilot) {
        const size_t before = pilot.Backend().Sent(Addressed(call)).size();
        pilot.Stage({{"sandbox", {{"endBingo", true}}}});
        pilot.Until("the call", [&] { return pilot.Backend().Sent(Addressed(call)).size() > before; }, 120);
    };
}

/// The results lead to the next round's cards, or back to the lobby.
void NextRoundOrLobby(Pilot& pilot) {
    const auto arrived = [&] {
        // A cash prize waits for the player's choice, and what it was changed for to be claimed.
        for (const char* way : {"ClaimCashPromptOverlay.confirmCoinsGrp", "RewardOverlay.claimBtn", "OK"})
            pilot.TryTap(way);
        return pilot.Sees("BingoMenuOverlay") || pilot.Sees("MainLobbyOverlay");
    };
    pilot.Until("the next round or the lobby", arrived, 120);
}

constexpr auto plainRound = R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []})";
constexpr auto jackpotRound = R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "moneyball": {"cur1": 5}})";
constexpr auto nextRound = "bingo/list/{player}/next";
/// What a round paid that the player is to see, asked for by the round's id, which starts with the live room's.
constexpr auto prizesWon = "bingo/list/{player}/BINGO_SHOWDOWN_QUALIFIER-";

const Route routes[] = {
    {"BingoRounds", "bingo/list/{player}/active", StaleBingo("bingo_rounds"), OpenBingo},
    {"BingoTournaments", "bingo/list/{player}/list-active-bingo-tournaments", StaleBingo("bingotournament_rounds"),
     OpenBingo},
    {"BingoTournamentStandings", "bingo/list/{player}/list-bingo-tournament-leaderboard",
     StaleBingo("bingotournament_rounds"), OpenBingo},
    {"NextBingoRound", nextRound, [](Pilot& pilot) { Won(pilot, plainRound); }, EndOfRound(nextRound), none,
     NextRoundOrLobby},
    {"BingoPrizesWon", prizesWon, [](Pilot& pilot) { Won(pilot, jackpotRound, true); }, EndOfRound(prizesWon), none,
     NextRoundOrLobby},
    {"BingoHistory", "bingo/list/{player}/player-history", PrizeTab("HISTORY", freshHistory, "bingo"), Tab("HISTORY")},
    {"BingoTournamentHistory", "bingo/list/{player}/tournament-player-history",
     PrizeTab("HISTORY", freshHistory, "bingoTournaments"), Tab("HISTORY")},
    {"TournamentHistory", "type=player-history", PrizeTab("HISTORY", freshHistory, "tournaments"), Tab("HISTORY")},
    // The bingo tournaments' winners are none, so they are always stale.
    {"BingoTournamentWinners", "bingo/list/{player}/tournament-recent-winners", PrizeTab("WINNERS", "{}"),
     Tab("WINNERS")},
    {"BingoWinners", "bingo/list/{player}/recent-winners",
     PrizeTab("WINNERS", R"({"DataRefreshThresholds_bingo_winners": 0})"), Tab("WINNERS")},
    {"TournamentWinners", "type=recent-winners",
     PrizeTab("WINNERS", R"({"DataRefreshThresholds_tournament_winners": 0})"), Tab("WINNERS")},
    {"SweepstakesWinners", "reports?category=recent-winners",
     PrizeTab("WINNERS", R"({"DataRefreshThresholds_sweepstakes_winners": 0})"), Tab("WINNERS")},
    {"TournamentsRunning", "tournaments/list/?type=active", Lobby, [](Pilot& pilot) { pilot.Tap("TOURNAMENTS"); }},
    {"TournamentStandings", "type=leaderboards", Lobby, [](Pilot& pilot) { pilot.Tap("TOURNAMENTS"); }},
    {"SentGifts", "?type=sent", Inbox, [](Pilot& pilot) { pilot.Tap("SEND GIFTS"); }},
    {"FurnitureCount", "category=furniture-count", Lobby,
     [](Pilot& pilot) { pilot.Tap("TopBarHUD.designHomeButton"); }},
    {"FurnitureHistory", "category=furniture-history", Lobby,
     [](Pilot& pilot) { pilot.Tap("TopBarHUD.designHomeButton"); }},
    {"BronzeBriefcase", "briefcase-bronze", Shop("m_briefCaseToggle"), Briefcase("BRONZE BRIEFCASE"), pays},
    {"SilverBriefcase", "briefcase-silver", Shop("m_briefCaseToggle"), Briefcase("SILVER BRIEFCASE"), pays},
    {"GoldBriefcase", "briefcase-gold", Shop("m_briefCaseToggle"), Briefcase("GOLD BRIEFCASE"), pays},
};

INSTANTIATE_TEST_SUITE_P(ListRoutes, ReplyFaultsJourney, Cases(routes), CaseName);
INSTANTIATE_TEST_SUITE_P(ListRoutes, LostReplyJourney, LostReplyCases(routes), CaseName);

} // namespace
