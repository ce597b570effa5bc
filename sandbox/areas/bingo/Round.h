#pragma once

#include "sandbox/areas/bingo/Cards.h"
#include "sandbox/areas/bingo/Tournaments.h"
#include "sandbox/players/Regulars.h"

namespace sandbox::bingo {

/// A real player's part in a round.
struct Entry {
    /// The id in the request, which can be that of an earlier round.
    std::string askedFor;
    std::vector<Card> cards;
    std::vector<std::vector<HotSquare>> hotSquares;
    /// Card numbers, from 1.
    std::vector<int> cardsWon;
    std::vector<std::string> tournaments;
    /// Cash and VIP from hot squares, kept until the round ends.
    std::vector<Prize> held;
    /// The cash and VIP that were paid, as the results screen plays them out.
    Json fulfilment = Json::array();
    JSON_FIELDS(askedFor, cards, hotSquares, cardsWon, tournaments, held, fulfilment)
};

struct Winner {
    std::string playerId;
    std::string playerName;
    std::string playerPhoto;
    int64_t epochWon = 0;
    int rank = 0;
    Prize prize;
    std::vector<Points> bingoTournamentData;
    JSON_FIELDS(playerId, playerName, playerPhoto, epochWon, rank, prize, bingoTournamentData)
};

struct Moneyball {
    int ball = 0;
    Prize prize;
    JSON_FIELDS(ball, prize)
};

/// A round that someone has joined. Until then it is only a number in the `Hall`. Times are Unix milliseconds.
struct Round {
    static constexpr auto storedAs = "bingoRound";

    std::span<const int> Drawn() const { return std::span(balls).first(ballsDrawn); }
    bool HasEnded() const { return endedAt != 0; }
    bool TakesEntries() const;
    int PlayerCount() const { return rivalCount + static_cast<int>(entries.size()); }
    /// What the query and the subscription carry.
    Json Record(const World& world) const;
    void Publish(World& world) const;

    /// Counts down, draws the balls that are due, and ends the round when it is decided.
    void Advance(World& world);
    /// Gives the next place, and ends the round when that was the last.
    void AddWinner(World& world, const Regular& who, const std::vector<std::string>& tournaments);
    /// Pays everyone, whether they are there or not.
    void End(World& world);

    std::string id;
    int64_t startsAt = 0;
    int64_t nextBallAt = 0;
    int64_t endedAt = 0;
    bool hasStarted = false;
    int ballSeconds = 4;
    /// All 75, in the order in which they will come.
    std::vector<int> balls;
    int ballsDrawn = 0;
    std::optional<Moneyball> moneyball;
    int rivalCount = 0;
    /// A rival calls bingo when each of these many balls have been drawn.
    std::vector<int> rivalCalls;
    std::map<std::string, Entry> entries;
    std::vector<Winner> winners;
    JSON_FIELDS(id, startsAt, nextBallAt, endedAt, hasStarted, ballSeconds, balls, ballsDrawn, moneyball, rivalCount,
                rivalCalls, entries, winners)

private:
    bool IsMoneyballOut() const;
    /// The final record carries them as winners after the last place, so that the app pays them.
    void AddGuaranteedWinners(World& world);
    void DrawBall(World& world);
};

/// Grants the prize, and notes its cash and VIP for the results screen.
void Pay(Player& player, Entry& entry, const Prize& prize, const std::string& source);

} // namespace sandbox::bingo
