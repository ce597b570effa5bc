/*
 * Turns the balls of a record into draws in the tray, marks on the cards and moneyball reveals.
 * `AddNewBalls` picks the numbers that `m_models` does not hold yet and passes them to `AddBall`,
 * which updates the tray, the history and the matching cells. A number that carries a moneyball is
 * then drawn a second time as a ball of its special kind. Just the last new ball of a record gets
 * the full show; those before it are caught up on silently.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/balls/BingoHistoryController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "player/PlayerDataManager.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "services/events/EventManager.h"

namespace {

constexpr double moneyballDelay = 0.25;
constexpr double daubDelay = 1;

bool LeadsWith(const PrizeDataModel& prize, std::string_view itemType) {
    return !prize.Items().empty() && prize.Items().front().type == itemType;
}

// The first match wins, so a prize with both cur5 and cur3 is headlined as cur5.
std::optional<std::string> HeadlineCurrency(const PrizeDataModel& prize) {
    if (prize.cur5.Number() > 0) return "cur5";
    if (LeadsWith(prize, BingoDataManager::PRIZEROUND_CARD)) return "cur10_BINGO_P_CARD";
    // What cannot be read is none to headline.
    if (prize.cur2.Number() > 0) return "cur2";
    if (prize.cur3.Number() > 0) return "cur3";
    if (prize.cur4.Number() > 0) return "cur4";
    return std::nullopt;
}

} // namespace

void BingoController::AddNewBalls(const BingoProgressDataModel& record) {
    std::vector<BingoModel> fresh;
    const std::vector<int> balls = record.Balls();
    for (const int number : balls) {
        if (!BingoModel::IsBallNumber(number)) continue;
        // `fresh` is searched as well, since a number listed twice in one record is not in
        // `m_models` yet.
        if (const BingoModel ball(number); !HasDrawn(ball) && std::ranges::count(fresh, ball) == 0)
            fresh.push_back(ball);
    }

    // Every ball of the batch is shown with the count after the whole record: with 20 balls in it,
    // that is `ballCount` - 20. Entries skipped above as no ball number still count here.
    const int left = std::max(0, BingoModel::ballCount - static_cast<int>(balls.size()));
    for (const BingoModel& ball : fresh) {
        const bool isLatest = ball == fresh.back();
        AddBall(ball, left, !isLatest);
        const auto entry =
            std::ranges::find_if(record.moneyballsList, [&](const BingoProgressMoneyBallDataModel& each) {
                return each.ball.Known() == ball.Value();
            });
        if (entry == record.moneyballsList.end()) continue;
        const BingoProgressMoneyBallDataModel& found = *entry;
        // A classified moneyball has a prize.
        if (const auto moneyball = ClassifyMoneyball(found); moneyball && found.prize && !HasDrawn(*moneyball))
            StartRoutine(DrawMoneyBallWithDelay(*moneyball, *found.prize, left, isLatest));
    }
}

// The kind has to match too, as a number can stand in `m_models` once as a plain ball and once as
// a moneyball.
bool BingoController::HasDrawn(const BingoModel& ball) const {
    return std::ranges::any_of(m_models,
                               [&](const auto& drawn) { return drawn == ball && drawn.Type() == ball.Type(); });
}

// A moneyball repeats a number that was already called, so counting it would count that call
// twice.
int BingoController::BallsCalled() const {
    return static_cast<int>(std::ranges::count(m_models, false, &BingoModel::IsMoneyball));
}

void BingoController::AddBall(const BingoModel& ball, int left, bool silent) {
    m_models.push_back(ball);
    m_ballController->Draw(ball, left, silent);
    m_historyController->AddHistory(ball);
    SingleDrawCheck(ball, silent);
}

void BingoController::SingleDrawCheck(const BingoModel& ball, bool silent) {
    for (const auto& card : CardsInPlay()) {
        // Cells are stored column by column: with a side of 5, column 2 is cells 10 to 14. A
        // number can only stand in its own column, so the others are not searched.
        for (const auto& cell :
             std::span(card->cells).subspan(static_cast<size_t>(ball.Column()) * BingoCard::side, BingoCard::side)) {
            if (cell->Model() != ball) continue;
            cell->SetIsDrawn(true);
            // The cell is marked as drawn in any case; a card that has its bingo, or one behind
            // the results, just gets no daub or hint.
            if (card->isBingo() || AreResultsShown()) continue;
            if (autoDaub)
                StartRoutine(AutoDuabWithDelay(cell, silent));
            else if (PlayerDataManager::Instance()->IsVIPOfMetalOrHigher(VIPType::SILVER))
                StartRoutine(DaubHintWithDelay(cell));
        }
    }
}

// `AbandonRound` stops all routines, so a daub still waiting here does not reach the cards of the
// next round.
Routine BingoController::AutoDuabWithDelay(Weak<BingoCell> cell, bool silent) {
    co_await Seconds(daubDelay);
    cell->DaubCell(silent);
}

Routine BingoController::DaubHintWithDelay(Weak<BingoCell> cell) {
    co_await Seconds(daubDelay);
    cell->DaubHintCell();
}

// Cash decides first, then a leading VIP item, and whatever else has a prize is a prize ball.
// Besides returning the kind, it sets the field that the tray paints from, so call it before the
// ball is drawn.
std::optional<BingoModel> BingoController::ClassifyMoneyball(const BingoProgressMoneyBallDataModel& entry) {
    const std::optional<int> ball = entry.ball.Known();
    if (!ball || !entry.prize || !entry.prize->HasPrize()) return std::nullopt;
    const PrizeDataModel& prize = *entry.prize;
    // Cash that cannot be read makes no money ball: nothing of it would show.
    if (prize.cur1.Number() > 0.f) return BingoModel(*ball, B_ModelType::MONEYBALL);
    if (LeadsWith(prize, "VIP")) {
        currentVipBallMetal = prize.Items().front().GetMetalInt();
        return BingoModel(*ball, B_ModelType::VIPBALL);
    }
    // With nothing to headline, the currency of the previous prize ball stays.
    currentPrizeBallCurrency = HeadlineCurrency(prize).value_or(currentPrizeBallCurrency);
    return BingoModel(*ball, B_ModelType::PRIZEBALL);
}

Routine BingoController::DrawMoneyBallWithDelay(BingoModel moneyball, PrizeDataModel prize, int left,
                                                bool fullAnimation) {
    if (fullAnimation) co_await Seconds(moneyballDelay);
    // Joins the list only after the delay. A record that comes meanwhile cannot start the same
    // moneyball again, because `AddNewBalls` looks for moneyballs only at plain balls that it has
    // just drawn.
    m_models.push_back(moneyball);
    m_ballController->Draw(moneyball, left, !fullAnimation);
    if (fullAnimation) RevealMoneyball(moneyball, prize);
    // Silent moneyballs are recorded too. The test is whether the cash can be read, not whether it
    // is above zero.
    if (const auto dollars = prize.cur1.Number())
        EventManager::Instance()->Record_Bingo_MoneyballReveal(m_round->reportingShortCode, m_round->bingoId, *dollars);
}

void BingoController::RevealMoneyball(const BingoModel& moneyball, const PrizeDataModel& prize) {
    // Handed to the overlay for cash and VIP balls; a prize ball has no overlay, so its flip runs
    // at once.
    const Action flip = Guard([this] { m_prizeController->MoneyballAnimation(); });
    if (moneyball.Type() == B_ModelType::MONEYBALL)
        // A money ball's cash is readable, as its kind says.
        CashPrizeRevealOverlay::Instance()->OpenBingoMoneyballReveal(prize.cur1.Number().value(), flip);
    else if (moneyball.Type() == B_ModelType::VIPBALL)
        CashPrizeRevealOverlay::Instance()->OpenBingoVIPMoneyballReveal(prize.Items().front(), flip);
    else
        flip();
}
