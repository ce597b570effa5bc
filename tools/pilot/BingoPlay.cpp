/*
 * Takes a pilot into a bingo round and plays it. Enter goes by taps through the lobby and the card
 * selection, while Join calls the data manager directly; both stage the sandbox's bingo order
 * first. UntilBall and Daub then work on the round's HUD and controller, so UntilBall should come
 * before Daub, which needs the HUD to exist.
 */
#include "tools/pilot/BingoPlay.h"

#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/cards/BingoCard.h"
#include "core/Format.h"

namespace BingoPlay {

void Enter(Pilot& pilot, int cards, const std::string& staging) {
    pilot.Stage({{"sandbox", {{"bingo", Json::parse(staging)}}}});
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoItem");
    pilot.Wait(1);
    pilot.Tap("BingoItem.joinButton");
    pilot.Tap("STANDARD");
    pilot.Tap(cards == 1 ? "1 CARD" : Format("{0} CARDS", cards));
    pilot.Tap("Yes");
}

void Join(Pilot& pilot, int cards, const std::string& staging, bool withTournament) {
    pilot.Stage({{"sandbox", {{"bingo", Json::parse(staging)}}}});
    const auto bingo = BingoDataManager::Instance();
    // Asking for a tournament needs at least one active, or at() throws.
    const auto tournament = withTournament ? bingo->GetActiveBingoTournaments().at(0) : nullptr;
    bingo->SelectCardsAndContinue(bingo->GetLiveBingoRound(), tournament, cards, "STANDARD", bet, false, nullptr);
}

void UntilBall(Pilot& pilot, int count) {
    // The HUD may not exist yet while the round loads. The count is a minimum, as more balls may
    // be called between two checks.
    const auto isCalled = [count] {
        const auto hud = BingoHUD::Exist();
        return hud && hud->controller->BallsCalled() >= count && !hud->controller->AreResultsShown();
    };
    pilot.Until(Format("ball {0}", count), isCalled, 360);
}

void Daub(Pilot& pilot, int card) {
    const auto& cells = BingoHUD::Exist()->controller->m_card.at(card)->cells;
    // Cell numbers run on across the cards: with 25 cells to a card, cell 3 of card 1 is
    // BingoCell[28]. Cells already daubed are not tapped again.
    for (size_t index = 0; index < cells.size(); ++index)
        if (cells[index]->isDrawn() && !cells[index]->IsDaubed())
            pilot.Tap(Format("BingoCell[{0}]", card * cells.size() + index));
}

} // namespace BingoPlay
