#include "tournaments/TournamentModels.h"

#include "player/PlayerDataManager.h"

std::string ActiveTournamentDataModel::GetTournamentIdWithoutGame() const {
    constexpr int partsWithoutGame = 5;
    const bool namesGame = std::ranges::count(tournamentId, '-') + 1 > partsWithoutGame;
    return namesGame ? tournamentId.substr(0, tournamentId.rfind('-')) : tournamentId;
}

std::vector<TournamentRankingItemDataModel> TournamentRankingDataModel::GetRankings() const {
    auto rows = leaders;
    const std::string& playerId = PlayerDataManager::Instance()->PlayerId();
    if (!currentPlayersData || std::ranges::count(rows, playerId, &TournamentRankingItemDataModel::playerId) > 0)
        return rows;

    if (const int rank = currentPlayersData->rank; rank >= 1 && rank <= std::ssize(rows))
        rows[rank - 1] = *currentPlayersData;
    else
        rows.push_back(*currentPlayersData);
    return rows;
}
