/*
 * Teaches bingo in two parts, one over the lobby and one over a demonstration round. Open picks
 * the texts and the starting screen, and each step then passes through ShowScreen, which sends it
 * to the lobby or the game half. A step typically lets go of what the last one highlighted,
 * highlights its own target and places the dialog beside it. `currentScreen` and `isOnTutorial`
 * are shared by all of this: the waiting routines and OnUpdate check them to see whether their
 * step still stands. Each part sets its own flag when it is completed.
 */
#include "tutorials/BingoTutorialOverlay.h"

#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "engine/Tween.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Profile.h"
#include "tutorials/Tutorials.h"

#include <ranges>

namespace {

// Screen numbers are also positions in the text tables, so a step added or removed shifts these
// constants, the switch cases and all three tables together.
constexpr int playNowScreen = 4;
constexpr int lastLobbyScreen = 5;
constexpr int moneyballScreen = 10;
constexpr int cardChoiceScreen = 11;
constexpr int demonstrationBall = 42;
constexpr int ballsLeftAtDemonstration = 74;

/// Tile n of the lobby, when the lobby and the tile are there.
Weak<BingoItem> Tile(size_t index) {
    const auto lobby = BingoLobby::Exist();
    if (!lobby || lobby->bingoItems.size() <= index) return {};
    return lobby->bingoItems[index];
}

Node TileNode(size_t index) {
    const auto tile = Tile(index);
    return tile ? tile->GetNode() : Node();
}

Node GoldenTicketTile(size_t index) {
    const auto tile = Tile(index);
    // A tile that is there but takes no golden ticket counts as absent, so the step does not point
    // at the wrong game.
    return tile && tile->isGoldenTicketEntry ? tile->GetNode() : Node();
}

/// Its PLAY NOW is in view, on the front, and would join.
bool CanPlayNow(const Weak<BingoItem>& tile) {
    if (!tile || !tile->data || !tile->IsJoinable()) return false;
    const Node join = tile->GetNode().Get<Node>("joinButton");
    return join.ActiveInHierarchy() && join.Interactable();
}

Weak<BingoController> Game() {
    const auto hud = BingoHUD::Exist();
    // An empty result means no round is on screen. The helpers below and OnUpdate rely on that.
    return hud && hud->data ? hud->controller : Weak<BingoController>();
}

Node FirstCardHolder() {
    const auto game = Game();
    return game && !game->m_card.empty() ? game->m_card.front()->holder : Node();
}

Node BallController() {
    const auto game = Game();
    return game ? game->m_ballController->GetNode() : Node();
}

/// World units between the box and what it must leave whole.
constexpr float roomGap = 0.2f;

/// The lobby's tiles that the step has lifted.
std::vector<Node> LiftedTiles() {
    std::vector<Node> lifted;
    // Asked of the lobby each time instead of remembered, since a refresh can replace the tiles.
    if (const auto lobby = BingoLobby::Exist())
        for (const auto& tile : lobby->bingoItems)
            if (tile && tile->GetNode().IsLifted()) lifted.push_back(tile->GetNode());
    return lifted;
}

/// Scrolls the lobby so that the tiles stand wholly in the window, the first of them at least.
void Reveal(const std::vector<Node>& tiles) {
    // Going backwards brings the first tile into view last, so it wins when the tiles do not all
    // fit.
    if (const auto lobby = BingoLobby::Exist())
        for (const Node& tile : tiles | std::views::reverse)
            lobby->bingoListScroll.Reveal(tile, roomGap);
}

/// Beside the tiles, as tall as they are, on the side with more room and no further from them than the box needs: a
/// box across the bottom would hide their prizes and buttons.
Rect RoomBesideTiles(const std::vector<Node>& tiles, float widest) {
    const Rect shown = Tutorials::Around(tiles);
    const Rect screen = Tutorials::Window();
    // With a window from -9 to 9 and tiles from -8 to -2, there are 11 units on the right and 1 on
    // the left. The box goes right, from -1.8 to 4 when `widest` is 6. Equal room also goes right.
    if (screen.max.x - shown.max.x >= shown.min.x - screen.min.x)
        return {{shown.max.x + roomGap, shown.min.y},
                {std::min(screen.max.x - roomGap, shown.max.x + widest), shown.max.y}};
    return {{std::max(screen.min.x + roomGap, shown.min.x - widest), shown.min.y},
            {shown.min.x - roomGap, shown.max.y}};
}

/// Under the card choices, at their middle, where the bets are: standing beside the box, she would cover the last one.
Rect RoomUnderChoices(const std::vector<Node>& choices, float widest) {
    const Rect shown = Tutorials::Around(choices);
    const float middle = shown.Center().x;
    // The box is no wider than the choices: with choices 8 wide and `widest` 6, it reaches 3 to
    // each side of their middle.
    const float half = std::min(widest, shown.Size().x) / 2;
    return {{middle - half, Tutorials::Window().min.y + roomGap}, {middle + half, shown.min.y - roomGap}};
}

/// Left of the first card, under the prize panel and the bingos left, and above the hopper where that lies low: a box
/// across the screen would cut off the card's top or bottom rows, and on narrow screens hide the hopper too.
Rect RoomBesideCard() {
    const auto game = Game();
    const Node card = FirstCardHolder();
    // Without a round or a card there is nothing to measure, and the caller gets an empty
    // rectangle.
    if (!game || !card) return {};
    const Rect screen = Tutorials::Window();
    const Node prizes = game->m_prizeController->GetNode();
    // The lower edge of the two, so the box clears both the panel and the text.
    const float top = std::min(Node(game->m_prizeController->prizePanelBG).WorldBounds().min.y,
                               prizes.Get<Node>("remainingPrizesText").WorldBounds().min.y);
    const Rect hopper = BallController().WorldBounds();
    // The hopper is the floor only if it lies wholly below `top`. With `top` at 2 and the hopper's
    // upper edge at -1, the box spans -0.8 to 1.8; with that edge at 3, the floor is the bottom of
    // the window.
    const float bottom = hopper.max.y < top ? hopper.max.y : screen.min.y;
    return {{screen.min.x + roomGap, bottom + roomGap}, {card.WorldBounds().min.x - roomGap, top - roomGap}};
}

} // namespace

// One entry for each screen from 0 to 11. Entry 5 belongs to the screen that only ends part one,
// and keeps the later entries in position.
const std::vector<std::string> BingoTutorialOverlay::Default_Screen_Texts{
    "Brivana Live Bingo offers the chance to win real cash playing\nfree-to-play bingo!",
    "You can win up to <u>$100</u> from Moneyballs in Instant Win Bingo, in addition to VIP and Golden Tickets.",
    "Golden Tickets are used to play Showtime Bingo, where we give away $50 in cash prizes!",
    "Golden Tickets are also used for special Bingo Tournaments, where you can win up to <u>$250 CASH</u>!",
    "Another round's about to start.\nTap on PLAY NOW to join!",
    "",
    "Let's play Bingo! Details for the current round are displayed on the left.",
    "The first player to call BINGO wins the prize listed!",
    "Called balls appear in the hopper on the right. Daub your cards according to the numbers called.",
    "Complete any row, column, diagonal, or all 4 corners to call BINGO!",
    "Be on the lookout for Moneyballs! If one drops, the 1st Place Bingo could win up to <u>$100</u> CASH!",
    "To begin, choose how many cards you'd like to play.",
};

// The shared lines are copied from the table above at start-up. Statics in one source file are
// built in the order they are defined, so that table has to stay before this one and the cashless
// one.
const std::vector<std::string> BingoTutorialOverlay::Default_Screen_Texts_BingoTournaments{
    "Brivana Bingo Tournaments offer the chance to win real cash playing free-to-play bingo!",
    "Earn Tournament Points in live Bingo Tournaments by being among the first to call <u>BINGO!</u>",
    "Players with the most Tournament Points at the end of a tournament <u>can win real cash!</u>",
    "Golden Tickets allow you to play for up to <u>$250 CASH</u> in exclusive tournaments and live games!",
    Default_Screen_Texts[4],
    "",
    Default_Screen_Texts[6],
    Default_Screen_Texts[7],
    Default_Screen_Texts[8],
    Default_Screen_Texts[9],
    "Be on the lookout for Moneyballs! If one drops, the 1st Place Bingo <u>could win up to $100 CASH!</u>",
    Default_Screen_Texts[11],
};

const std::vector<std::string> BingoTutorialOverlay::Default_Screen_Texts_Cashless{
    "Welcome to Brivana Live Bingo!",
    "Play Live Bingo to win Showtime Cards!",
    "Showtime Cards are used to play Showtime Bingo, where you can win Golden Tickets.",
    "Golden Tickets allow you to play in exclusive tournaments and live games, where we award big bonuses!",
    Default_Screen_Texts[4],
    "",
    "Let's play Bingo! Information for this round is displayed on the left.",
    Default_Screen_Texts[7],
    Default_Screen_Texts[8],
    Default_Screen_Texts[9],
    "Be on the lookout for Moneyballs. If one drops, the first bingo called wins that prize!",
    Default_Screen_Texts[11],
};

int BingoTutorialOverlay::CardLimit(const std::string& reportingShortCode, int showtimeCards, int goldenTickets) {
    // These two games are paid for with cards the player holds, so the limit is that number,
    // between 0 and `mostCards`. Any other game ignores both counts.
    if (reportingShortCode == BingoDataManager::SHOWTIME_SHORTCODE)
        return std::clamp(showtimeCards, 0, BingoDataManager::mostCards);
    if (reportingShortCode == BingoDataManager::PRIZEROUND_SHORTCODE)
        return std::clamp(goldenTickets, 0, BingoDataManager::mostCards);
    return BingoDataManager::mostCards;
}

int BingoTutorialOverlay::CardLimit(const std::string& reportingShortCode) {
    const auto bingo = BingoDataManager::Instance();
    return CardLimit(reportingShortCode, bingo->NumberOfShowtimeCards(), bingo->NumberOfPrizeRoundCards());
}

void BingoTutorialOverlay::Open() {
    TutorialOverlay::Open();
    // Highlights left by an earlier run that was cut off must not stay lit beside the new ones.
    DropAllHighlights();
    isBingoTournaments = !BingoDataManager::Instance()->GetActiveBingoTournaments().empty();
    const bool cash = RemoteSettings::ShouldDisplayCash();
    // Cash is tested first, so the cashless texts win even while bingo tournaments are active.
    BuildTexts("Bingo",
               !cash                ? Default_Screen_Texts_Cashless
               : isBingoTournaments ? Default_Screen_Texts_BingoTournaments
                                    : Default_Screen_Texts,
               cash);
    // Waiting for PLAY NOW may have switched this button off in an earlier run, and the coming
    // screens are left by tapping it.
    scrimNextButton.SetInteractable(true);
    if (Profile::GetGameMode() == GameMode::Bingo) {
        // NextScreen moves one on from here: 5 leads to the first game screen, 6, and -1 to the
        // first lobby screen, 0. Only the latter counts as a start of the tutorial.
        currentScreen = lastLobbyScreen;
    } else {
        currentScreen = -1;
        EventManager::Instance()->Record_Bingo_StartTutorial();
    }
    isOnTutorial = true;
    NextScreen();
}

void BingoTutorialOverlay::ShowScreen(int screen) {
    // Without cash, 10 becomes 11. `currentScreen` moves along with it, because the card choice
    // compares against it and the next step is counted from it. The skipped screen is not tracked.
    if (screen == moneyballScreen && !RemoteSettings::ShouldDisplayCash()) screen = ++currentScreen;
    EventManager::Instance()->Record_Bingo_TrackTutorial(screen);
    if (screen <= lastLobbyScreen)
        ShowLobbyScreen(screen);
    else
        ShowGameScreen(screen);
}

void BingoTutorialOverlay::ShowLobbyScreen(int screen) {
    using enum DialogAlignment;
    using enum HostAlignment;
    using enum HostAnimationOption;
    // Highlighting comes before SayBesideTiles in each case, since that call places the box around
    // whatever tiles are lifted at that moment.
    switch (screen) {
    case 0:
        Say(screen, Bottom, Left, Wave);
        TopBarHUD::Instance()->HideFeaturedContent();
        break;
    case 1:
        HighlightObject(TileNode(0), false);
        SayBesideTiles(screen, Right, Hips);
        break;
    case 2:
        // With tournaments active, the first tile stays lit through this screen as well.
        if (!isBingoTournaments) {
            ResetHighlightedObject(TileNode(0));
            HighlightObject(TileNode(1), false);
        }
        SayBesideTiles(screen, Right, Wave);
        break;
    case 3:
        if (isBingoTournaments) {
            ResetHighlightedObject(TileNode(0));
            // Either call may get an empty node. If neither tile takes golden tickets, nothing is
            // lifted and the dialog falls back to the bottom.
            HighlightObject(GoldenTicketTile(1), false);
            HighlightObject(GoldenTicketTile(2), false);
        } else {
            ResetHighlightedObject(TileNode(1));
            HighlightObject(TileNode(2), false);
        }
        SayBesideTiles(screen, Left, Wave);
        break;
    case 4:
        // Lets go of both tiles, whichever branch of the previous screen lit them.
        ResetHighlightedObject(TileNode(1));
        ResetHighlightedObject(TileNode(2));
        // Someone who has already finished part two is not asked to join another round.
        if (HasCompletedPartTwo()) return EndPartOne();
        WaitForPlayNow();
        break;
    case lastLobbyScreen: EndPartOne(); break;
    default: break;
    }
}

void BingoTutorialOverlay::WaitForPlayNow() {
    StartRoutine(KeepPlayNowInReach());
}

/// The lobby refreshes its tiles while it waits: a tile can be rebuilt, turned over, or stop taking players. While its
/// PLAY NOW cannot be used, a tap ends the lobby part rather than leaving the player stuck under the scrim.
Routine BingoTutorialOverlay::KeepPlayNowInReach() {
    // Empty at first, which equals neither true nor false, so the first pass always places the
    // dialog. After that it is placed again only when reachability changes.
    std::optional<bool> wasReachable;
    while (isOnTutorial && currentScreen == playNowScreen) {
        const auto tile = Tile(0);
        // A rebuilt tile arrives without the highlight and gets it back here; one that is still
        // lifted is left alone.
        if (tile && !tile->GetNode().IsLifted()) HighlightObject(tile->GetNode(), true);
        const bool reachable = CanPlayNow(tile);
        if (reachable != wasReachable) {
            wasReachable = reachable;
            scrimNextButton.SetInteractable(!reachable);
            // At the bottom the box would hide the very button that it asks for.
            SayBesideTiles(playNowScreen, HostAlignment::Right, HostAnimationOption::Hips,
                           reachable ? NextOption::None : NextOption::Button);
        }
        co_await NextFrame();
    }
}

void BingoTutorialOverlay::ShowGameScreen(int screen) {
    using enum DialogAlignment;
    using enum HostAlignment;
    using enum HostAnimationOption;
    const auto game = Game();
    // Without a round these stay empty, and OnUpdate then closes the demonstration.
    const Node info = game ? game->m_prizeController->infoObject : Node();
    const Node background = game ? Node(game->m_prizeController->prizePanelBG) : Node();
    switch (screen) {
    case 6:
        Say(screen, Bottom, Right, Wave);
        scrimNextButton.SetInteractable(true);
        HighlightObject(info, false);
        break;
    case 7:
        Say(screen, Bottom, Right, Hips);
        ResetHighlightedObject(info);
        HighlightObject(background, false);
        break;
    case 8:
        SayBesideCard(screen, Wave);
        ResetHighlightedObject(background);
        HighlightObject(BallController(), false);
        break;
    case 9:
        SayBesideCard(screen, Hips);
        ResetHighlightedObject(BallController());
        HighlightObject(FirstCardHolder(), false);
        break;
    case moneyballScreen:
        SayBesideCard(screen, Hips);
        ResetHighlightedObject(FirstCardHolder());
        HighlightObject(BallController(), false);
        if (game)
            game->m_ballController->Draw(BingoModel(demonstrationBall, B_ModelType::MONEYBALL),
                                         ballsLeftAtDemonstration, false);
        break;
    case cardChoiceScreen:
        // The previous screen was 10 with cash and 9 without, so either the hopper or the card may
        // be lit. Releasing both covers the two paths.
        ResetHighlightedObject(FirstCardHolder());
        ResetHighlightedObject(BallController());
        OfferRealRound();
        break;
    // Reached from OnCardsChosen, and has no text of its own.
    case cardChoiceScreen + 1: EndTutorial(); break;
    default: break;
    }
}

/// Leaving the demonstration before the card choice leaves part two for the next game, rather than the rest of it over
/// the lobby.
void BingoTutorialOverlay::OnUpdate() {
    // True for screens 6 to 10. The card choice is left out, as the round being set up there is no
    // longer the demonstration.
    const bool isDemonstrating = currentScreen > lastLobbyScreen && currentScreen < cardChoiceScreen;
    if (!isOnTutorial || !isDemonstrating || Game()) return;
    // No flag is set on this way out, which is what keeps part two open.
    isOnTutorial = false;
    Close();
}

void BingoTutorialOverlay::OfferRealRound() {
    const auto hud = BingoHUD::Exist();
    if (!hud || !hud->data) return;
    // Counted now, so the menu is opened with a limit that matches the cards the player holds at
    // this moment.
    const int limit = CardLimit(hud->data->reportingShortCode);
    hud->controller->endGame = true;
    BingoMenuOverlay::Instance()->OpenWithGame(hud->data, hud->tournament, limit);
    // The choice is the real control, tapped in place; choosing ends the tutorial.
    for (const Node& choice : BingoMenuOverlay::Exist()->GetNode().Get<std::vector<Node>>("cardButtons"))
        HighlightObject(choice, true);
    // The old dialog goes at once, because the next one has to wait until the menu has stopped
    // moving.
    dialogDisplay->HideDialog();
    StartRoutine(SayUnderChoices());
}

/// Once the choices have come in and risen above the bets: measured sooner, the room would be that of their way in.
Routine BingoTutorialOverlay::SayUnderChoices() {
    // Waiting a frame before the test keeps a tween that has not started yet from being taken for
    // one that has finished.
    co_await NextFrame();
    while (BingoMenuOverlay::Exist() && Tween::IsRunning(BingoMenuOverlay::Exist()->GetNode()))
        co_await NextFrame();
    // Looked up again after the waits, during which the menu may have closed or the player may
    // have chosen already. In both cases there is nothing left to say.
    const auto menu = BingoMenuOverlay::Exist();
    if (!menu || currentScreen != cardChoiceScreen) co_return;
    // The room is measured from the choices' bounds, so their layout has to be up to date first.
    menu->GetNode().RebuildLayout();
    // The room is sized for the same animation that Say plays below; change the two together.
    dialogDisplay->PlaceNextIn(RoomUnderChoices(menu->GetNode().Get<std::vector<Node>>("cardButtons"),
                                                dialogDisplay->WidestRoom(HostAnimationOption::Wave)));
    Say(cardChoiceScreen, DialogAlignment::Center, HostAlignment::Right, HostAnimationOption::Wave,
        HostVisualOption::Avatar);
}

void BingoTutorialOverlay::OnCardsChosen() {
    // Cards are also chosen outside the tutorial, and those choices must not move it on. From 11
    // this leads to 12, which ends it.
    if (currentScreen == cardChoiceScreen) NextScreen();
}

void BingoTutorialOverlay::EndPartOne() {
    // Clearing this also ends the loop that keeps PLAY NOW in reach.
    isOnTutorial = false;
    SetFlag(partOneFlag);
    Close();
}

void BingoTutorialOverlay::EndTutorial() {
    isOnTutorial = false;
    SetFlag(partTwoFlag);
    // The end is recorded here only; finishing part one records none.
    EventManager::Instance()->Record_Bingo_EndTutorial();
    Close();
}

void BingoTutorialOverlay::SayBesideTiles(int screen, HostAlignment side, HostAnimationOption animation,
                                          NextOption next) {
    const std::vector<Node> tiles = LiftedTiles();
    if (!tiles.empty()) {
        // Scrolling moves the tiles, so it has to happen before the room beside them is measured.
        Reveal(tiles);
        dialogDisplay->PlaceNextIn(RoomBesideTiles(tiles, dialogDisplay->WidestRoom(animation)));
    }
    // With no tile lifted there is nothing to stand beside, so the dialog uses the bottom with the
    // full figure instead of the avatar.
    ShowDialog(screen, tiles.empty() ? DialogAlignment::Bottom : DialogAlignment::Center, side,
               tiles.empty() ? HostVisualOption::FullBody : HostVisualOption::Avatar, animation, next);
}

void BingoTutorialOverlay::SayBesideCard(int screen, HostAnimationOption animation) {
    // The room applies to the next dialog, so it is set before Say.
    dialogDisplay->PlaceNextIn(RoomBesideCard());
    Say(screen, DialogAlignment::Center, HostAlignment::Left, animation, HostVisualOption::Avatar);
}

void BingoTutorialOverlay::Say(int screen, DialogAlignment box, HostAlignment side, HostAnimationOption animation,
                               HostVisualOption visual) {
    // Steps that speak through here always offer the button; only waiting for PLAY NOW takes it
    // away, through SayBesideTiles.
    ShowDialog(screen, box, side, visual, animation, NextOption::Button);
}
