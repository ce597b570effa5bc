/*
 * Sends the requests of a round and sorts their replies by what must outlive the screen. Whatever
 * moves the player on, such as filling `details`, answering a card or asking again, runs through
 * `m_entry` and is dropped once that entry is replaced or gone. Paying the entry and recording an
 * accepted bingo run outside that guard, on values captured when the request was made. `m_entry`
 * must therefore exist before details, a bingo or the next round are asked for.
 */
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoutes.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/HotSquareClaim.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/popups/PromptOverlay.h"

namespace {

constexpr float nextRoundRetrySeconds = 1;

/// What was asked for, kept because the reply may outlive the screen and the choices.
struct Entry {
    BingoRoundPtr round;
    std::string tournamentCode;
    int cards;
    int64_t bet;
    bool hasSideBet;

    void Confirm(const BingoDetailsDataModel& details) const {
        // An empty id in the reply leaves the one already known. This comes before the event
        // below, which reports the id.
        if (!details.bingoId.empty()) round->bingoId = details.bingoId;
        round->s3Path = details.s3Path;
        // A side bet takes one card in all, while a ticket round without it takes one for each
        // card played: with 4 cards, 1 against 4.
        if (hasSideBet || round->IsTicketRound()) BingoDataManager::Instance()->MinusCards(hasSideBet ? 1 : cards);
        EventManager::Instance()->Record_Bingo_JoinRound(round->reportingShortCode, round->bingoId, cards,
                                                         tournamentCode);
        // The bet is per card: 5000 on 4 cards takes 20000. The product is unsigned, so neither
        // factor may be negative.
        PlayerDataManager::Instance()->MinusCoins(static_cast<uint64_t>(bet) * cards);
    }
};

} // namespace

void BingoHUD::GetBingoDetails(int numCards, Action onComplete) {
    const auto bingo = BingoDataManager::Instance();
    const Entry entry{data, tournament ? tournament->reportingShortCode : "", numCards, bingo->BingoBet,
                      bingo->BingoGoldenTicketSidebet};

    // Bound to this entry, unlike the handler around it, which is bound to the data manager.
    auto proceed = m_entry->Guard([this, onComplete](const BingoDetailsResponseModel& response, const Json& reply) {
        if (response.HasData()) {
            details = *response.data;
            details.AddHotSquareCardData();
            return onComplete();
        }
        // The error code is read from the raw reply.
        const bool hasEnded =
            FromJson<AWSResponseModels::ErrorResponseModel>(reply).errorCode == "BINGO_DETAILS_ROUND_HAS_ENDED";
        if (hasEnded)
            PromptOverlay::Instance()->Open(
                "Bingo Round Ended", "The bingo round that you were joining has ended, please try joining another.");
        // An ended round has just had its own prompt, so no second one is asked for.
        LeaveAfterFailure(!hasEnded);
    });
    AWSController::Instance()->SignedGet(
        BingoRoutes::Details(data->bingoId, numCards),
        data->IsQualifier() ? BingoRoutes::BetQuery(bingo->BingoTier, entry.bet, entry.hasSideBet) : "",
        bingo->Guard([entry, proceed](const Json& reply) mutable {
            const auto response = FromJson<BingoDetailsResponseModel>(reply);
            // Paid before `proceed`, which does nothing if the player has left meanwhile.
            if (response.HasData()) entry.Confirm(*response.data);
            proceed(response, reply);
        }));
}

void BingoHUD::PostBingoSquareReward(const BingoDetailsHotSquareDataModel& prize) {
    if (data) HotSquareClaim(*data, prize, prizesTrack).Post();
}

void BingoHUD::PostBingo(int card, const BingoMatrix& daubed, std::function<void(bool)> onResult) {
    if (!data) return;
    // The round is held by the handler because `data` becomes null on leaving, and the event still
    // needs its ids.
    const auto onReply = [round = data, card, daubed, answer = m_entry->Guard(onResult)](const Json& reply) mutable {
        const auto response = FromJson<BingoCallBingoResponseModel>(reply);
        // An answer whose bingos or daubs cannot be read is none, as a failed call is.
        if (!response.HasData() || !response.data->IsReadable()) return;
        const bool accepted = !response.data->bingoWins.empty();
        answer(accepted);
        // Outside the guarded answer, so an accepted bingo is recorded even when no card hears of
        // it.
        if (accepted)
            EventManager::Instance()->Record_Bingo_CallBingo(round->reportingShortCode, round->bingoId, card,
                                                             ToJsonText(daubed));
    };
    AWSController::Instance()->SignedPost(BingoRoutes::CallBingo(data->bingoId, card),
                                          BingoRoutes::CallBingoBody(daubed), onReply);
}

void BingoHUD::GetNextRound(NextRoundCallback onRound) {
    const auto onReply = m_entry->Guard([this, onRound](const Json& reply) {
        const auto response = FromJson<BingoNextRoundResponseModel>(reply);
        if (!response.HasData() || !response.data->nextRound) {
            PromptOverlay::Instance()->Open(
                "Bingo Error", "There was an issue getting the next available round, please continue from the lobby.");
            LeaveAfterFailure(false);
        } else if (response.data->nextRound->bingoId == data->bingoId) {
            // The backend still names the current round as the next, so the question is repeated
            // each second until another is named. The guard ends the repeats with the entry.
            Invoke("askAgain", nextRoundRetrySeconds, m_entry->Guard([this, onRound] { GetNextRound(onRound); }));
        } else {
            onRound(response);
        }
    });
    AWSController::Instance()->SignedGet(BingoRoutes::List("next"), "", onReply);
}
