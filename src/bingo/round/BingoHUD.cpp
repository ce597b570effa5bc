/*
 * Brings the player into a round and out again. `Init` stores the round, then gets the cards from
 * the tutorial, from the round itself on a resume, or from the backend; all three ways meet in
 * `FinishInit`, which checks the cards, lays out the table and starts the controller. Leaving runs
 * through `Close`, which asks the player first unless the controller's `endGame` is set.
 * `ConfirmLeaving` and `LeaveAfterFailure` set that flag and call `Close` again to do the actual
 * work.
 */
#include "bingo/round/BingoHUD.h"

#include "backend/login/CasinoServer.h"
#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/cards/BingoCard.h"
#include "engine/world/Camera.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/support/Profile.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"
#include "tutorials/BingoTutorialOverlay.h"

namespace {

constexpr float welcomeDelay = 1.5f;

BingoCardFigures TutorialCard() {
    return {{1, 2, 3, 4, 5}, {16, 17, 18, 19, 20}, {31, 32, 33, 34, 35}, {46, 47, 48, 49, 50}, {61, 62, 63, 64, 65}};
}

void CloseLoadingScreens() {
    if (const auto loading = LoadingOverlay::Exist()) loading->Close();
    if (const auto spinner = LoadingIndicatorOverlay::Exist()) spinner->Close();
}

} // namespace

BingoHUD::BingoHUD() = default;

void BingoHUD::Init(BingoRoundPtr round, BingoTournamentPtr tournamentData, int numCards, BingoTournamentPtr biggest) {
    // Has to precede the new data: it may credit the previous round, which depends on that round's
    // tournament.
    controller->AbandonRound();
    data = std::move(round);
    tournament = std::move(tournamentData);
    biggestActiveTournament = std::move(biggest);
    // Replaced with each entry, so that a leaving question from an earlier one cannot close this
    // round.
    m_entry = std::make_unique<Tracked>();
    m_cardsBought = numCards;
    prizesTrack = std::make_shared<PrizeDataModel>();

    Profile::SetGameMode(GameMode::Bingo);
    TopBarHUD::Instance()->UpdateMode();
    TopBarHUD::Instance()->UpdateTournamentPoints();
    Open();

    if (!BingoTutorialOverlay::HasCompletedPartTwo()) BingoTutorialOverlay::Instance()->Open();
    // Asked after the overlay was opened above, since the answer is read from that overlay.
    if (IsTutorialRunning()) {
        details = {data->bingoId, data->s3Path, {TutorialCard()}, {}};
        return FinishInit();
    }
    if (data->buttonStatus == "RESUME") return Resume(numCards);
    if (!LoadingOverlay::IsShown()) LoadingIndicatorOverlay::Instance()->Open();
    GetBingoDetails(numCards, [this] { FinishInit(); });
}

void BingoHUD::Resume(int numCards) {
    details = {data->bingoId, data->s3Path, data->cards, data->hotSquareRewards};
    details.AddHotSquareCardData();
    // Prizes are taken over only if the remembered round is this one. Those of another round are
    // forgotten, and the empty track from `Init` stays.
    auto& previous = BingoDataManager::Instance()->bingoPreviousRoundData;
    if (previous && previous->bingoId == data->bingoId)
        prizesTrack = previous->prizes;
    else
        previous.reset();
    EventManager::Instance()->Record_Bingo_ResumeRound(data->reportingShortCode, data->bingoId, numCards);
    FinishInit();
}

void BingoHUD::FinishInit() {
    const int playable = static_cast<int>(PlayableCards().size());
    if (playable == 0) return LeaveAfterFailure(true);
    // Set before the layout, which reads the count. The layout done in `Open` ran before the cards
    // were known and so used the earlier count.
    BingoDataManager::Instance()->NumberCards() = playable;
    InitializeLayout();

    InitBGM();
    // Tests whether the loading screen is still up, so it has to come before the screens are
    // closed.
    if (LoadingOverlay::IsShown()) AudioManager::Instance()->PlaySound("welcome-bingo", false, welcomeDelay);
    CloseLoadingScreens();
    controller->Initialize(false);
}

// Gives indexes into the player's cards, not the cards themselves. With 3 bought and the second
// unreadable the result is 0 and 2; a skipped card does not use up one of the `mostCards` places.
std::vector<int> BingoHUD::PlayableCards() const {
    std::vector<int> playable;
    for (int index = 0; index < m_cardsBought && index < std::ssize(details.playerBingoCards); ++index)
        if (const auto numbers = NumbersOfCard(details.playerBingoCards[index]);
            playable.size() < BingoDataManager::mostCards && numbers && BingoCard::IsWellFormed(*numbers))
            playable.push_back(index);
    return playable;
}

void BingoHUD::Open() {
    InitializeLayout();
    BaseOverlay::Open();
}

void BingoHUD::InitializeLayout() {
    const Node& table = controller->GetNode();
    table.Set("cardCount", BingoDataManager::Instance()->NumberCards());

    const Rect safe = Camera::SafeArea();
    const bool hasNotch = safe.min.x > 0;
    // Turns pixels into canvas units: a canvas 1000 wide on 2000 pixels gives 0.5, so a safe area
    // that starts at pixel 100 makes a left inset of 50.
    const float unitsPerPixel = Camera::CanvasSize().x / Camera::PixelSize().x;
    table.Set("leftInset", hasNotch ? safe.min.x * unitsPerPixel : 0);
    table.Set("rightInset", hasNotch ? (Camera::PixelSize().x - safe.max.x) * unitsPerPixel : 0);
}

void BingoHUD::InitBGM() {
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->PlayMusic(data && data->IsTicketRound() ? "bgm_keno" : "bgm_bingo");
}

void BingoHUD::Close(const std::string& source) {
    // With no round held there is nothing to leave, so a second call does nothing.
    if (!data) return;
    // The question returns here without closing; on OK, `ConfirmLeaving` sets `endGame` and the
    // next call gets past this test.
    if (!controller->endGame)
        return PromptQuestionOverlay::Instance()->Open(
            "Leaving Bingo", "Are you sure you want to exit? Bets for any round in progress will be forfeited.", "OK",
            "Cancel", m_entry->Guard([this] { ConfirmLeaving(); }), {}, false, false, true);

    m_entry.reset();
    controller->StopBingoProgress();
    // Needs the round and tournament that are cleared further down, because an owed final record
    // is credited here.
    controller->AbandonRound();
    // However the player left, the list no longer says whether they are in a round.
    BingoDataManager::Instance()->ForceBingoNeedsRefresh();
    if (const auto spinner = LoadingIndicatorOverlay::Exist()) spinner->Close();
    LoadingOverlay::Instance()->Play(false, GameMode::Bingo);
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->PlayDefaultLobbyMusic();
    EventManager::Instance()->RecordGameClosed("", 0);
    if (!CasinoServer::IsLoggingIn && source != "inactivity")
        AdsManager::Instance()->ShowInterstitialAdWithConstraints("BINGO_LEAVING");

    data = nullptr;
    tournament = biggestActiveTournament = nullptr;
    TopBarHUD::Instance()->UpdateTournamentPoints();
    BaseOverlay::Close();
    MainLobbyOverlay::Instance()->OpenTab(TopBarHUD::HasNavigatedFromWhatsHot ? "hot" : "bingo", "");
}

// Remembers the round's id, prizes and bingos before `Close` drops `data`. `Resume` finds them by
// the id if the player returns to the same round.
void BingoHUD::ConfirmLeaving() {
    RoundDataModel left{data->bingoId, prizesTrack};
    for (size_t index = 0; index < left.bingos.size(); ++index)
        left.bingos[index] = controller->m_card[index]->isBingo();
    BingoDataManager::Instance()->bingoPreviousRoundData = left;
    // Without it `Close` would ask the same question again.
    controller->endGame = true;
    Close("unspecified");
}

void BingoHUD::LeaveAfterFailure(bool showPrompt) {
    if (showPrompt)
        PromptOverlay::Instance()->Open("Bingo Loading Failed",
                                        "There was an issue joining the bingo round, please try again.");
    // Skips the question, as there is no running round to forfeit.
    controller->endGame = true;
    // Not by a back step, which would only close a screen that lies over the game.
    Close("unspecified");
    // `Close` returns at once if no round is held, so the loading screens are closed here in any
    // case.
    CloseLoadingScreens();
}

void BingoHUD::OnVIPShop() {
    ShopOverlay::Instance()->OpenTab("vip", "Bingo");
}

bool BingoHUD::IsTutorialRunning() {
    return BingoTutorialOverlay::Exist() && BingoTutorialOverlay::Exist()->isOnTutorial;
}

std::optional<std::string> BingoHUD::ShownTournamentId() const {
    return ShownTournament() ? std::optional(ShownTournament()->tournamentId) : std::nullopt;
}
