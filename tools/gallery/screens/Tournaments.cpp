#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"
#include "tournaments/legacy/TournamentHistoryItem.h"
#include "tournaments/legacy/TournamentWinnerItem.h"

namespace {

void OpenLobby(Pilot& pilot) {
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards", [] { return !TournamentLobby::Exist()->activeTournaments.empty(); });
}

/// In place of the cards.
template <class Row>
Weak<Row> ShowRow(Pilot& pilot) {
    OpenLobby(pilot);
    TournamentLobby::Exist()->m_tournamentListParent.SetActive(false);
    const auto row = Instantiate<Row>(TournamentLobby::Exist()->GetNode());
    row->GetNode().SetLocalPosition({200, 0});
    return row;
}

} // namespace

GALLERY_SCREEN(TournamentLobby) {
    OpenLobby(pilot);
}

GALLERY_SCREEN(TournamentLobby_Locked) {
    OpenLobby(pilot);
    const auto& cards = TournamentLobby::Exist()->activeTournaments;
    const int64_t soon = Clock::UtcNow().AddHours(2).ToUnixMilliseconds();
    const ActiveTournamentDataModel samples[] = {
        {.endEpoch = soon, .slotTheme = "Zeus", .unlockPlayerTier = "HIGHROLLER", .tier1Prize = {{.cur3 = 5'000'000}}},
        {.startEpoch = soon, .slotTheme = "Wolf", .tier1Prize = {{.cur10 = {{{.type = "VIP", .metal = "GOLD"}}}}}},
        {.endEpoch = soon, .slotTheme = "Golf", .tier1Prize = {{.cur2 = 500}}, .rebuyStatus = "REBUY_THROTTLE"},
    };
    PlayerDataManager::Instance()->Player().player_level = 10;
    for (size_t index = 0; index < std::size(samples); ++index)
        cards[index]->Init(std::make_shared<ActiveTournamentDataModel>(samples[index]), false);
}

GALLERY_SCREEN(TournamentLobby_LongPrizes) {
    OpenLobby(pilot);
    const auto& cards = TournamentLobby::Exist()->activeTournaments;
    const int64_t later = Clock::UtcNow().AddDays(2).ToUnixMilliseconds();
    const ActiveTournamentDataModel samples[] = {
        {.endEpoch = later,
         .slotTheme = "PirateQuest",
         .tier1Prize = {{.numWinners = 1, .cur1 = 98'765.432f}},
         .isProgressive = true,
         .perMinuteIntervalIncreaseValue = 0.05f},
        {.endEpoch = later, .slotTheme = "Zeus", .tier1Prize = {{.numWinners = 3, .cur1 = 416'666.67f}}},
        {.endEpoch = later, .slotTheme = "Viking", .tier1Prize = {{.cur3 = 987'654'321'000}}},
    };
    for (size_t index = 0; index < std::size(samples); ++index)
        cards[index]->Init(std::make_shared<ActiveTournamentDataModel>(samples[index]), false);
}

GALLERY_SCREEN(TournamentItem_Back) {
    OpenLobby(pilot);
    for (const auto& card : TournamentLobby::Exist()->activeTournaments | std::views::take(3)) {
        card->OnInfo();
        pilot.Wait(card == TournamentLobby::Exist()->activeTournaments[2] ? 1 : 7);
    }
}

GALLERY_SCREEN(TournamentHUD) {
    OpenLobby(pilot);
    pilot.Tap("ENTER NOW");
    pilot.Until("TournamentHUD");
    pilot.UntilGone("LoadingOverlay");
    SlotsPlay::Spin(pilot, "lines");
    SlotsPlay::Finish(pilot);
}

GALLERY_SCREEN(TournamentHistoryItem) {
    ShowRow<TournamentHistoryItem>(pilot)->Init(FromJsonText<PastTournamentDataModel>(
        R"({"created": 1803920400000, "slotTheme": "Fairy", "reportingShortCode": "FLASH", "playerRank": 2,
            "tournamentTitle": "Fairy Dash", "roundScore": 4200000, "playersPrize": [{"numWinners": 1, "cur1": 5}]})"));
}

GALLERY_SCREEN(TournamentWinnerItem) {
    ShowRow<TournamentWinnerItem>(pilot)->Init(FromJsonText<TournamentWinnerDataModel>(
        R"({"dateWon": 1803920400000, "slotTheme": "Fairy", "gameTitle": "Fairy Dash", "playerName": "Rosa",
            "playerLocation": "Ohio", "prize": [{"numWinners": 1, "cur1": 10}]})"));
}
