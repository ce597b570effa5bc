/*
 * Records a bingo round from joining or resuming, through called bingos, hot squares and
 * moneyballs, to its end and the prizes won. The simple methods pass their arguments straight into
 * one event. The hot square and prize methods start from the fields that identify the round, then
 * add only the rewards actually given, sharing VipParams so that VIP time has the same keys in
 * both. The hot square method also reports the currencies it gave out.
 */
#include "services/events/EventManager.h"

#include "prizes/PrizeDataModel.h"
#include "services/events/GameEvent.h"

namespace {

// The hot square claim and the round prize both use these keys, so renaming one here changes both
// events.
Params VipParams(const std::string& metal, int days, int hours) {
    return {{"vipAwarded", metal}, {"vipDaysAwarded", days}, {"vipHoursAwarded", hours}};
}

} // namespace

void EventManager::Record_Bingo_JoinRound(const std::string& shortCode, const std::string& bingoId, int numCards,
                                          const std::string& tournamentShortCode) {
    RecordEvent({"brivanacasino.bingo.join_round",
                 {{"shortCode", shortCode},
                  {"bingoId", bingoId},
                  {"cardsPlayed", numCards},
                  {"tournamentShortCode", tournamentShortCode}}});
}

void EventManager::Record_Bingo_ResumeRound(const std::string& shortCode, const std::string& bingoId, int numCards) {
    RecordEvent({"brivanacasino.bingo.resume_round",
                 {{"shortCode", shortCode}, {"bingoId", bingoId}, {"cardsPlayed", numCards}}});
}

void EventManager::Record_Bingo_CallBingo(const std::string& shortCode, const std::string& bingoId, int cardNumber,
                                          const std::string& cardDaubedCells) {
    RecordEvent({"brivanacasino.bingo.call_bingo",
                 {{"shortCode", shortCode},
                  {"bingoId", bingoId},
                  {"cardNumber", cardNumber},
                  {"cardDaubedCells", cardDaubedCells}}});
}

void EventManager::Record_Bingo_ClaimHotSquareReward(const HotSquareRecord& square) {
    GameEvent event("brivanacasino.bingo.claim_hot_square_reward", {{"shortCode", square.shortCode},
                                                                    {"bingoId", square.bingoId},
                                                                    {"cardNumber", square.cardNumber},
                                                                    {"cardLocation", square.cardLocation}});
    // Amounts that are not positive are left out, so a missing key means that nothing of that kind
    // was awarded.
    event.AddIfPositive("dollarsAwarded", square.dollarsAwarded)
        .AddIfPositive("coinsAwarded", square.coinsAwarded)
        .AddIfPositive("diamondsAwarded", square.diamondsAwarded)
        .AddIfPositive("entriesAwarded", square.entriesAwarded);
    // The furniture name decides whether there was any furniture. Class and type are sent only
    // along with it, even if they are filled in.
    if (!square.furnitureAwarded.empty()) {
        event.AddParams({{"furnitureAwarded", square.furnitureAwarded},
                         {"furnitureClass", square.furnitureClass},
                         {"furnitureType", square.furnitureType}});
    }
    if (!square.collectibleAwarded.empty())
        event.AddParams(
            {{"collectibleAwarded", square.collectibleAwarded}, {"collectibleType", square.collectibleType}});
    // Either part is enough to send all three VIP fields. An award of 0 days and 12 hours still
    // carries "vipDaysAwarded" as 0.
    if (square.vipDays > 0 || square.vipHours > 0)
        event.AddParams(VipParams(square.vipMetal, square.vipDays, square.vipHours));

    // The currency reports go out before the claim itself. ReportWinnings records an event of its
    // own when entries are positive, so a square worth 3 entries sends "receive_entries" first and
    // "claim_hot_square_reward" after it.
    ReportCurrencyGiven(CURRENCY_DOLLARS, square.dollarsAwarded);
    ReportWinnings(square.coinsAwarded, square.diamondsAwarded, square.entriesAwarded);
    RecordEvent(event);
}

void EventManager::Record_Bingo_MoneyballReveal(const std::string& shortCode, const std::string& bingoId,
                                                float dollarValue) {
    RecordEvent({"brivanacasino.bingo.saw_moneyball_reveal",
                 {{"shortCode", shortCode}, {"bingoId", bingoId}, {"dollarValue", dollarValue}}});
}

void EventManager::Record_Bingo_EndRound(const std::string& shortCode, const std::string& bingoId, int ballsCalled,
                                         int moneyballsCalled) {
    RecordEvent({"brivanacasino.bingo.end_round",
                 {{"shortCode", shortCode},
                  {"bingoId", bingoId},
                  {"ballsCalled", ballsCalled},
                  {"moneyballsCalled", moneyballsCalled}}});
}

void EventManager::Record_Bingo_WinPrize(const std::string& shortCode, const std::string& bingoId, int rank,
                                         const PrizeDataModel& prize) {
    GameEvent event{"brivanacasino.bingo.win_prize",
                    {{"shortCode", shortCode}, {"bingoId", bingoId}, {"currentRank", rank}}};
    // The numbered currencies are dollars, entries, coins and diamonds in that order, which is not
    // the order the hot square uses. Swapping two of them would still compile and would mislabel
    // the prize.
    event.AddIfPositive("dollarsAwarded", prize.cur1)
        .AddIfPositive("entriesAwarded", prize.cur2)
        .AddIfPositive("coinsAwarded", prize.cur3)
        .AddIfPositive("diamondsAwarded", prize.cur4);
    // Items of other types add nothing to the event. Both card types share the key "cardAwarded",
    // with the type itself as the value.
    for (const Cur10DataModel& item : prize.Items()) {
        if (item.type == "BINGO_S_CARD" || item.type == "BINGO_P_CARD") event.AddParam("cardAwarded", item.type);
        // Days or hours that cannot be read as numbers are sent as 0, so the VIP award is still
        // reported with its metal.
        if (item.type == "VIP")
            event.AddParams(VipParams(item.metal, item.days.Number().value_or(0), item.hours.Number().value_or(0)));
    }
    RecordEvent(event);
}
