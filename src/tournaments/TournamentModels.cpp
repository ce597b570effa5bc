/*
 * Derives three things from raw tournament records: an id without its game part, a ranking that
 * includes the player, and a price that is known in full or not at all.
 */
#include "tournaments/TournamentModels.h"

#include "player/PlayerDataManager.h"

std::string ActiveTournamentDataModel::GetTournamentIdWithoutGame() const {
    constexpr int partsWithoutGame = 5;
    // Parts are counted as dashes plus one: "a-b-c-d-e-f" has six and loses "-f", while
    // "a-b-c-d-e" has five and is returned whole.
    const bool namesGame = std::ranges::count(tournamentId, '-') + 1 > partsWithoutGame;
    return namesGame ? tournamentId.substr(0, tournamentId.rfind('-')) : tournamentId;
}

// A player already among the leaders is not added again. Otherwise the player's row overwrites the
// one at its rank: with 3 leaders, rank 2 replaces rows[1], while rank 7 is appended as a fourth
// row.
std::vector<TournamentRankingItemDataModel> TournamentRankingDataModel::GetRankings() const {
    auto rows = leaders;
    const std::string& playerId = PlayerDataManager::Instance()->PlayerId();
    if (!currentPlayersData || std::ranges::count(rows, playerId, &TournamentRankingItemDataModel::playerId) > 0)
        return rows;

    // A rank that cannot be read places the row last, as one beyond the leaders.
    if (const int rank = currentPlayersData->rank.Number().value_or(0); rank >= 1 && rank <= std::ssize(rows))
        rows[rank - 1] = *currentPlayersData;
    else
        rows.push_back(*currentPlayersData);
    return rows;
}

std::optional<TournamentPrice> TournamentCostDataModel::Price() const {
    const std::optional<int64_t> coins = BalanceOf<int64_t>(cur3);
    const std::optional<int> diamonds = BalanceOf<int>(cur4), tickets = BalanceOf<int>(pCard),
                             ads = BalanceOf<int>(rewardedVideo);
    // An absent part costs nothing; one that is present and unreadable leaves the whole price unknown.
    const auto part = [](const auto& amount, const auto& number) { return !amount.Given() || number; };
    if (!part(cur3, coins) || !part(cur4, diamonds) || !part(pCard, tickets) || !part(rewardedVideo, ads))
        return std::nullopt;
    // The zeros stand only for absent parts, since unreadable ones have returned above.
    return TournamentPrice{coins.value_or(0), diamonds.value_or(0), ads.value_or(0), tickets.value_or(0)};
}
