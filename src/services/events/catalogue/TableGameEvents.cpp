/*
 * Reports finished rounds of the table and number games, and progress in quests. Each round method
 * starts a GameEvent from the two values of Table, chains on those of Stakes and then adds what is
 * special to its game, before a single call to RecordEvent. The shared helpers keep the keys the
 * same across games, so bets and results can be compared between them. Quest events carry no
 * stakes and are built directly.
 */
#include "services/events/EventManager.h"

#include "services/events/GameEvent.h"

namespace {

// The first two parameters of every round event in these methods. Renaming a key here renames it
// for all the games at once.
Params Table(const std::string& gameType, const std::string& tableType) {
    return {{"gameType", gameType}, {"tableType", tableType}};
}

// Won and lost amounts stay two separate unsigned values and no net result is worked out: a bet of
// 100 that pays 250 with nothing lost is sent as 100, 250 and 0. The three arguments share one
// type, so swapping them would compile without an error.
Params Stakes(uint64_t bet, uint64_t amountWon, uint64_t amountLost) {
    return {{"betAmount", bet}, {"coinsWon", amountWon}, {"coinsLost", amountLost}};
}

} // namespace

// The counts of missed and incorrect calls are sent as "numbersMissed" and "numbersIncorrect", not
// under their parameter names.
void EventManager::Record_Bingo_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                          uint64_t amountWon, uint64_t amountLost, int cardsPlayed, int bingoMissed,
                                          int bingoIncorrect, bool isAutoDaub) {
    RecordEvent(GameEvent("brivanacasino.bingo.play_round", Table(gameType, tableType))
                    .AddParams(Stakes(bet, amountWon, amountLost))
                    .AddParams({{"cardsPlayed", cardsPlayed},
                                {"numbersMissed", bingoMissed},
                                {"numbersIncorrect", bingoIncorrect},
                                {"isAutoDaub", isAutoDaub}}));
}

// Unlike the other games, this one also has a variant, added as "videoPokerType" between the table
// and the stakes.
void EventManager::Record_VideoPoker_PlayHand(const std::string& gameType, const std::string& tableType,
                                              const std::string& vpokerType, uint64_t bet, uint64_t amountWon,
                                              uint64_t amountLost, const std::string& combination, bool isGambled) {
    RecordEvent(GameEvent("brivanacasino.video_poker.play_hand", Table(gameType, tableType))
                    .AddParam("videoPokerType", vpokerType)
                    .AddParams(Stakes(bet, amountWon, amountLost))
                    .AddParams({{"combination", combination}, {"isGambled", isGambled}}));
}

// "isRebet" is also a key of the baccarat event, so repeated bets can be compared across both
// games.
void EventManager::Record_Roulette_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                             uint64_t amountWon, uint64_t amountLost, const std::string& betType,
                                             bool isRebet) {
    RecordEvent(GameEvent("brivanacasino.roulette.play_round", Table(gameType, tableType))
                    .AddParams(Stakes(bet, amountWon, amountLost))
                    .AddParams({{"betType", betType}, {"isRebet", isRebet}}));
}

// The event name ends in "play_hand" although the method speaks of a round; searching for
// "blackjack.play_round" finds nothing. The loss reason and the double flag go out as "lostReason"
// and "isDoubleUp", the same keys that baccarat uses.
void EventManager::Record_Blackjack_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                              uint64_t amountWon, uint64_t amountLost, const std::string& reasonLost,
                                              bool isInsured, bool isDouble, bool isSplit, int hitTimes) {
    RecordEvent(GameEvent("brivanacasino.blackjack.play_hand", Table(gameType, tableType))
                    .AddParams(Stakes(bet, amountWon, amountLost))
                    .AddParams({{"lostReason", reasonLost},
                                {"isInsured", isInsured},
                                {"isDoubleUp", isDouble},
                                {"isSplit", isSplit},
                                {"hitTimes", hitTimes}}));
}

// The last three numbers are counts and get the ending "Count" in their keys, so `wall` becomes
// "wallCount".
void EventManager::Record_Dozer_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                          uint64_t amountWon, uint64_t amountLost, int specialCoin, int wall,
                                          int shake) {
    RecordEvent(GameEvent("brivanacasino.dozer.play_round", Table(gameType, tableType))
                    .AddParams(Stakes(bet, amountWon, amountLost))
                    .AddParams({{"specialCoinCount", specialCoin}, {"wallCount", wall}, {"shakeCount", shake}}));
}

// The picked numbers arrive as one ready-made string and are sent without being split or checked,
// so their format is up to the caller.
void EventManager::Record_Keno_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                         uint64_t amountWon, uint64_t amountLost, int noOfBets,
                                         const std::string& numbersPicked, bool isLuckyPick) {
    RecordEvent(
        GameEvent("brivanacasino.keno.play_round", Table(gameType, tableType))
            .AddParams(Stakes(bet, amountWon, amountLost))
            .AddParams({{"betCount", noOfBets}, {"numbersPicked", numbersPicked}, {"isLuckyPick", isLuckyPick}}));
}

void EventManager::Record_Baccarat_PlayRound(const std::string& gameType, const std::string& tableType,
                                             uint64_t betAmount, uint64_t amountWon, uint64_t amountLost,
                                             const std::string& lostReason, bool isRebet, bool isDoubleUp) {
    RecordEvent(GameEvent("brivanacasino.baccarat.play_round", Table(gameType, tableType))
                    .AddParams(Stakes(betAmount, amountWon, amountLost))
                    .AddParams({{"lostReason", lostReason}, {"isRebet", isRebet}, {"isDoubleUp", isDoubleUp}}));
}

// The quest's ID is sent here under "questID", while the completion event below has only the type.
// Completions can therefore be counted by type but not traced to one quest from that event's own
// parameters.
void EventManager::Record_Quest_TrackProgress(const std::string& questId, const std::string& questType) {
    RecordEvent({"brivanacasino.quest.track_progress", {{"questID", questId}, {"questType", questType}}});
}

void EventManager::Record_Quest_CompleteQuest(const std::string& questType) {
    RecordEvent({"brivanacasino.quest.complete_quest", {{"questType", questType}}});
}
