// Joining, from the player's consent to the open machine.
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "shell/support/Tarvel.h"
#include "slots/engine/SlotsConstants.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/TournamentReplies.h"
#include "tournaments/TournamentRules.h"
#include "tutorials/TournamentTutorialOverlay.h"

using namespace AWSResponseModels;

namespace {

// The pause between starting the loading screen and asking for the chapter's sprites.
constexpr float secondsBeforeLoading = 0.15f;
// The pause after machine preparation has begun, before waiting for it to finish.
constexpr float secondsAfterLoading = 0.45f;

/// `path` takes the tournament, the player and then the machine.
std::string EntryPath(const char* path, const ActiveTournamentDataModel& tournament) {
    // A path may use fewer placeholders than it is given: the buy-in path stops at {1}, so the
    // machine id is left out there.
    return FormatPath(path, tournament.tournamentId, PlayerDataManager::Instance()->PlayerId(),
                      tournament.slotMachineId);
}

template <class Screen>
void CloseIfShown() {
    if (Screen::IsShown()) Screen::Exist()->Close();
}

// Serves both the buy-in and the details request, which is why the rebuy limit appears under two
// codes. A code not listed here gets the general error. The loading indicator that the caller
// opened is closed on every path.
void ReportRefusal(const Json& reply) {
    const std::string code = FromJson<ErrorResponseModel>(reply).errorCode;
    const auto prompt = PromptOverlay::Instance();
    if (code == "TOURNAMENT_BUY_IN_REBUY_LIMIT_EXCEEDED" || code == "TOURNAMENT_DETAILS_REBUY_LIMIT_EXCEEDED")
        prompt->Open(TournamentRules::limitTitle, TournamentRules::limitMessage);
    else if (code == "TOURNAMENT_BUY_IN__TOURNAMENT_NOT_ACTIVE")
        prompt->Open("Tournament Ended", "This tournament has ended. Please try joining another tournament.");
    else
        prompt->Open(
            "Tournament Error",
            "An error occurred getting this tournament's info. Please try again or reload the tournament page.");
    CloseIfShown<LoadingIndicatorOverlay>();
}

// Each balance is applied by itself: a reply without golden tickets is logged and leaves their
// count alone, while coins and diamonds are still passed on. The top bar is updated last, after
// the player's data has been set.
void ApplyBalances(const BuyInDataModel& balances) {
    if (balances.prizeCards)
        BingoDataManager::Instance()->SetPrizeCards(*balances.prizeCards);
    else
        Tarvel::Log("TournamentDataManager||ApplyBalances: refused a reply without golden tickets", "WARN", "red",
                    true);
    PlayerDataManager::Instance()->SetCoinsFromReply(balances.cur3);
    PlayerDataManager::Instance()->SetDiamondsFromReply(balances.cur4);
    TopBarHUD::Instance()->UpdateCoins(false);
    TopBarHUD::Instance()->UpdateDiamonds(false);
}

// ContinueToTournament calls this before PrepareMachine, so the theme, the tournament flag and the
// bet category are in place when the machine is prepared.
void SelectTournamentMachine(Theme theme) {
    AudioManager::Instance()->PlayMusic(theme.ToBGM(), true, true);
    Profile::SetCurrentChapter(theme.Chapter());
    Profile::CurrentTheme = theme;
    Profile::SetOnTournament(1);
    Profile::SetBetCategory(SlotsConstants::tournamentCategory);
    Profile::SetStartingBet(0);
}

} // namespace

// The parameters are taken by value because the coroutine waits: a reference to the caller's
// pointer or price could be gone by the time the reply arrives.
Routine TournamentDataManager::BuyInToTournament(Tournament tournament, TournamentPrice price) {
    std::vector<std::string> buyTypes = TournamentRules::BuyTypes(price);
    LoadingIndicatorOverlay::Instance()->Open();
    Json reply;
    co_await AWSController::Instance()->SignedPostAsync(EntryPath("tournaments/buyin/{0}/{1}", *tournament),
                                                        "{ \"buyType\": " + JsonText(Json(buyTypes)) + " }",
                                                        [&](const Json& received) { reply = received; });
    // `reply` is filled by the lambda during the wait, so it can be read only from here on. A
    // refusal ends the entry before any balance is changed.
    if (!Succeeded(reply)) co_return ReportRefusal(reply);

    // A successful reply without balances changes none of them, and the entry still goes on.
    if (const auto balances = FromJson<BuyInResponseModel>(reply).data) ApplyBalances(*balances);
    // Added after the post, so "ads" is never sent as a buy type. It only joins the label that
    // travels on to the entry event, as in "x,y,ads" for buy types x and y.
    if (price.rewardedVideo > 0) buyTypes.emplace_back("ads");
    co_await TournamentDetailsRequest(tournament, Text::Join(buyTypes, ","));
}

// Every way in meets here: a resumed round, a free one, one paid with ads alone, and one that has
// just been bought. `paymentMethod` is not sent to the backend by this request; it is carried
// through to the entry event.
Routine TournamentDataManager::TournamentDetailsRequest(Tournament tournament, std::string paymentMethod) {
    LoadingIndicatorOverlay::Instance()->Open();
    Json reply;
    co_await AWSController::Instance()->SignedGetAsync(EntryPath("tournaments/details/{0}/{1}/{2}", *tournament), "",
                                                       [&](const Json& received) { reply = received; });
    if (!Succeeded(reply)) co_return ReportRefusal(reply);

    const auto details = FromJson<TournamentDetailsReponseModel>(reply);
    // Writes into the shared tournament, so every holder of this object sees the new id and count.
    // A reply with an empty id keeps the old one.
    if (!details.tournamentId.empty()) tournament->tournamentId = details.tournamentId;
    // Buy-ins used that cannot be read leave the count as it was.
    if (!details.currentRebuy.Spoilt()) tournament->currentRebuyCount = details.currentRebuy;
    co_await ContinueToTournament(tournament, paymentMethod);
}

Routine TournamentDataManager::ContinueToTournament(Tournament tournament, std::string paymentMethod) {
    // The small indicator gives way to the full loading screen, which covers the download and the
    // preparation of the machine.
    CloseIfShown<LoadingIndicatorOverlay>();
    const Theme theme = Theme::FromString(tournament->slotTheme);
    LoadingOverlay::Instance()->Play(true, GameMode::Slots);
    co_await Seconds(secondsBeforeLoading);
    co_await SpriteStorage::Instance()->CoroutineDownloadLevel(theme.Chapter());
    // The storage has told the player why.
    if (!SpriteStorage::Instance()->slotsAtlas) co_return CloseIfShown<LoadingOverlay>();

    EventManager::Instance()->Record_Slots_TournamentEntry(tournament->tournamentId, paymentMethod);
    SelectTournamentMachine(theme);
    SlotsGameController::PrepareMachine(GetNode().Parent());
    co_await Seconds(secondsAfterLoading);
    // Preparation was started above and is awaited here; the game mode changes and the controller
    // is created only once it is done.
    co_await SlotsGameController::MachinePrepared(GetNode().Parent());

    Profile::SetGameMode(GameMode::Slots);
    TopBarHUD::Instance()->UpdateMode();
    SlotsHUD::Instance()->Open();
    SlotsGameController::Create(GetNode().Parent());
    // Create has to come first, since Init is called on the instance that it makes.
    SlotsGameController::Instance()->Init(tournament);
    if (!TournamentTutorialOverlay::HasCompletedPartTwo()) TournamentTutorialOverlay::Instance()->Open();
    // The lobby screens close last, so that every early return above leaves them open to come back
    // to.
    CloseIfShown<MainLobbyOverlay>();
    CloseIfShown<TournamentLobby>();
}
