/*
 * Shows the tournament lobby, its cards, the HUD in a tournament round and two older history rows.
 * The lobby's special states come from StageRunning, which edits the list that the sandbox gave at
 * login and has it served again; it must run before OpenLobby, which makes the lobby ask. The
 * history rows skip the lobby and are filled from JSON records.
 */
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "sandbox/Sandbox.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/legacy/TournamentHistoryItem.h"
#include "tournaments/legacy/TournamentWinnerItem.h"

namespace {

// Used both to find the login's request and to route the altered reply, so the two cannot drift
// apart.
constexpr auto activeList = "tournaments/list/?type=active";

void OpenLobby(Pilot& pilot) {
    pilot.Tap("TOURNAMENTS");
    // Waits on the data rather than on a label, so the cards are known before a script taps one.
    pilot.Until("the cards", [] { return !TournamentLobby::Exist()->activeTournaments.empty(); });
}

/// From now on the sandbox lists the running tournaments that it gave at login, with these changes to the first, and
/// the lobby asks for them again when it opens.
void StageRunning(Pilot& pilot, const std::vector<Json>& changes) {
    // The list must have been requested at least once already, as back() takes the last of the
    // replies.
    Json reply = pilot.Backend().Sent(activeList).back().reply;
    // The change at index 0 goes to the first tournament, and so on. The keys it names are
    // replaced or added and the others stay as they were. There may be no more changes than
    // tournaments, or at() throws.
    for (size_t index = 0; index < changes.size(); ++index)
        reply.at("data").at(index).update(changes[index]);
    // A thousand times keeps the altered reply in force for repeated requests. The threshold of 0
    // makes the list from the login count as stale at once; without it the lobby could go on
    // showing the unchanged one.
    pilot.Stage({{"sandbox", {{"fault", {{"route", activeList}, {"body", reply}, {"times", 1000}}}}},
                 {"marketing", {{"settings", {{"DataRefreshThresholds_tournament_rounds", 0}}}}}});
}

/// The rows of the older history screens, which no screen of the game shows now.
template <class Row, class Record>
void ShowRow(const char* record) {
    // Neither type can be deduced from the argument, so callers name both, and Record has to be
    // what Row's Init takes.
    Instantiate<Row>(Gallery::ListOfRows("TOURNAMENTS"))->Init(FromJsonText<Record>(record));
}

} // namespace

GALLERY_SCREEN(TournamentLobby) {
    OpenLobby(pilot);
}

GALLERY_SCREEN(TournamentLobby_Locked) {
    // One moment two hours ahead ends the first and third tournaments and starts the second, which
    // has therefore not begun.
    const int64_t soon = Clock::UtcNow().AddHours(2).ToUnixMilliseconds();
    StageRunning(
        pilot,
        {
            {{"endEpoch", soon}, {"unlockPlayerTier", "HIGHROLLER"}, {"tier1Prize", {{{"cur3", 5'000'000}}}}},
            {{"startEpoch", soon}, {"tier1Prize", Json::parse(R"([{"cur10": [{"type": "VIP", "metal": "GOLD"}]}])")}},
            {{"endEpoch", soon}, {"tier1Prize", {{{"cur2", 500}}}}, {"rebuyStatus", "REBUY_THROTTLE"}},
        });
    OpenLobby(pilot);
    pilot.Wait(1.5);
}

GALLERY_SCREEN(TournamentLobby_LongPrizes) {
    const int64_t later = Clock::UtcNow().AddDays(2).ToUnixMilliseconds();
    // Prizes with many digits test the width of the cards: 98,765.432 on a progressive one,
    // 416,666.67 for three winners, and 987,654,321,000 of cur3.
    StageRunning(pilot, {
                            {{"endEpoch", later},
                             {"tier1Prize", {{{"numWinners", 1}, {"cur1", 98'765.432}}}},
                             {"isProgressive", true},
                             {"perMinuteIntervalIncreaseValue", 0.05}},
                            {{"endEpoch", later}, {"tier1Prize", {{{"numWinners", 3}, {"cur1", 416'666.67}}}}},
                            {{"endEpoch", later}, {"tier1Prize", {{{"cur3", 987'654'321'000}}}}},
                        });
    OpenLobby(pilot);
    pilot.Wait(1.5);
}

GALLERY_SCREEN(TournamentItem_Back) {
    OpenLobby(pilot);
    for (const int card : {0, 1, 2}) {
        pilot.Tap(Format("TournamentItem[{0}].infoButton", card));
        // Cards 0 and 1 get seven seconds each and card 2 only one, so the script ends 15 seconds
        // of waiting later, soon after the last tap.
        pilot.Wait(card == 2 ? 1 : 7);
    }
}

GALLERY_SCREEN(TournamentHUD) {
    OpenLobby(pilot);
    SlotsPlay::EnterTournamentByTaps(pilot);
    SlotsPlay::Spin(pilot, "lines");
    SlotsPlay::Finish(pilot);
}

GALLERY_SCREEN(TournamentHistoryItem) {
    ShowRow<TournamentHistoryItem, PastTournamentDataModel>(
        R"({"created": 1803920400000, "slotTheme": "Fairy", "reportingShortCode": "FLASH", "playerRank": 2,
            "tournamentTitle": "Fairy Dash", "roundScore": 4200000, "playersPrize": [{"numWinners": 1, "cur1": 5}]})");
}

GALLERY_SCREEN(TournamentWinnerItem) {
    ShowRow<TournamentWinnerItem, TournamentWinnerDataModel>(
        R"({"dateWon": 1803920400000, "slotTheme": "Fairy", "gameTitle": "Fairy Dash", "playerName": "Rosa",
            "playerLocation": "Ohio", "prize": [{"numWinners": 1, "cur1": 10}]})");
}
