/*
 * Takes the player from a chosen round into play. JoinBingo sends the tutorial and a round being
 * resumed straight on, and opens the card menu for the others; SelectCardsAndContinue then takes
 * the choices. Both paths end in ContinueToBingo, which prepares the HUD if there is none and
 * hands it the round. That routine reads the card count from numberCards, so the member must be
 * set before it starts. The handle in m_joining turns away a second join.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoHUD.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"
#include "tutorials/BingoTutorialOverlay.h"

namespace {

// The least wait after preparing begins, even when the HUD is ready sooner.
constexpr double loadingScreenSeconds = 0.15;
constexpr double tutorialSeconds = 1;

// Closes the screens in the order of the template arguments. IsShown is asked first, so Exist is
// only dereferenced for a screen that is up.
template <class... Screens>
void CloseThoseShown() {
    ((Screens::IsShown() ? Screens::Exist()->Close() : void()), ...);
}

// The tournament comes first: a Showtime round joined through a ticket tournament is refused as
// "Bingo Tournament".
std::string RefusalTitle(const BingoItemDataModel& round, bool isTicketTournament) {
    if (isTicketTournament) return "Bingo Tournament";
    if (round.reportingShortCode == BingoDataManager::SHOWTIME_SHORTCODE) return "Showtime Bingo";
    if (round.reportingShortCode == BingoDataManager::PRIZEROUND_SHORTCODE) return "Grand Prize Bingo";
    return "Golden Ticket Required";
}

// Only the first prompt leads to the shop; with tickets off sale there, the other one takes the
// player back instead.
void AskForTickets(const std::string& title) {
    if (RemoteSettings::ShopShowGoldenTickets(true))
        PromptQuestionOverlay::Instance()->Open(title, RemoteSettings::BingoGoldenTicketRequiredShopGTEnabled(),
                                                "OPEN SHOP", "CLOSE",
                                                [] { ShopOverlay::Instance()->OpenTab("credits", ""); });
    else
        PromptOverlay::Instance()->Open(title, RemoteSettings::BingoGoldenTicketRequiredShopGTDisabled(),
                                        [] { TopBarHUD::Instance()->OnClickBack(); });
}

} // namespace

void BingoDataManager::JoinBingo(const BingoRoundPtr& bingo, const BingoTournamentPtr& tournamentData) {
    if (m_joining) return;
    // Until part two of the tutorial is done, each join is for one card and skips the menu and the
    // ticket check. The tournament of an earlier join is cleared so that it does not carry over.
    if (!BingoTutorialOverlay::HasCompletedPartTwo()) {
        if (const auto tutorial = BingoTutorialOverlay::Exist()) tutorial->NextScreen();
        numberCards = 1;
        BiggestActiveTournament = nullptr;
        m_joining = StartRoutine(ContinueToBingo(bingo, tournamentData, nullptr));
        return;
    }
    // The cards were chosen before, so their number comes from the round itself. This must precede
    // the ticket check, or a player with no tickets left could not resume.
    if (bingo->buttonStatus == "RESUME") {
        numberCards = static_cast<int>(bingo->cards.size());
        m_joining = StartRoutine(ContinueToBingo(bingo, tournamentData, BiggestActiveTournament));
        return;
    }
    const bool isTicketTournament = tournamentData && tournamentData->requiresGoldenTicket;
    // A ticket round or ticket tournament allows as many cards as there are tickets: 2 tickets
    // give 2, and 0 leads to the refusal below. Other rounds allow 4.
    const int maxCards = bingo->IsTicketRound() || isTicketTournament ? NumberOfPrizeRoundCards() : mostCards;
    if (maxCards < 1) return AskForTickets(RefusalTitle(*bingo, isTicketTournament));
    ContinueToCardSelect(bingo, tournamentData, maxCards);
}

// Leaves m_joining unset, as nothing is joined until cards are chosen.
void BingoDataManager::ContinueToCardSelect(const BingoRoundPtr& data, const BingoTournamentPtr& tournamentData,
                                            int maxCards) {
    BingoMenuOverlay::Instance()->OpenWithGame(data, tournamentData, maxCards);
    AdsManager::Instance()->ShowInterstitialAdWithConstraints("BINGO_ENTERING", true);
}

void BingoDataManager::SelectCardsAndContinue(const BingoRoundPtr& bingo, const BingoTournamentPtr& tournamentData,
                                              int cards, const std::string& bingoTier, int64_t bingoBet,
                                              bool bingoGoldenTicketSidebet,
                                              const BingoTournamentPtr& biggestActiveTournamentData) {
    if (m_joining) return;
    if (const auto tutorial = BingoTutorialOverlay::Exist()) tutorial->OnCardsChosen();
    numberCards = cards;
    BingoTier = bingoTier;
    BingoBet = bingoBet;
    BingoGoldenTicketSidebet = bingoGoldenTicketSidebet;
    BiggestActiveTournament = biggestActiveTournamentData;
    m_joining = StartRoutine(ContinueToBingo(bingo, tournamentData, biggestActiveTournamentData));
}

// The pointers are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine BingoDataManager::ContinueToBingo(BingoRoundPtr bingo, BingoTournamentPtr tournamentData,
                                          BingoTournamentPtr biggestActiveTournamentData) {
    if (!BingoHUD::Exist()) {
        LoadingOverlay::Instance()->Play(true, GameMode::Bingo);
        // Its own frame: the loading screen is built in this one.
        co_await NextFrame();
        BingoHUD::Prepare();
        // Both waits must end: preparing that takes 0.05 s still holds the screen for 0.15 s, and
        // one that takes 2 s holds it for about 2 s.
        co_await Seconds(loadingScreenSeconds);
        co_await Until([] { return !BingoHUD::IsPreparing(); });
        if (!BingoTutorialOverlay::HasCompletedPartTwo()) co_await Seconds(tutorialSeconds);
    }
    const auto hud = BingoHUD::Instance();
    // Init comes before the lobby screens close, since a refused round needs them still there.
    hud->Init(bingo, tournamentData, numberCards, biggestActiveTournamentData);
    // A round that cannot be played has already gone back to the lobby.
    if (hud->data) CloseThoseShown<MainLobbyOverlay, BingoLobby, BingoMenuOverlay>();
}
