/*
 * Turns a slots or bingo leaderboard entry into a name, place, score and photo, and writes them to
 * one row. The two entry overloads decide whether the row is the player's own and fill gaps from
 * the local profile, then both hand over to the last overload, which alone touches the labels,
 * prize and avatar.
 */
#include "tournaments/cards/TournamentRankItem.h"

#include "bingo/data/BingoListModels.h"
#include "player/PlayerDataManager.h"
#include "prizes/display/PrizingDisplay.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"

TournamentRankItem::TournamentRankItem() = default;

void TournamentRankItem::Init(const TournamentRankingItemDataModel& data, int rank) {
    const auto player = PlayerDataManager::Instance();
    const bool isPlayer = data.playerId == player->PlayerId();
    GetNode().Set("isPlayer", isPlayer);
    // In slots the local name and photo only stand in for empty ones on the player's own row.
    Init(isPlayer && data.playerName.empty() ? player->PlayerName() : data.playerName, data.rank.Known().value_or(rank),
         {.cur5 = Amount<int>(data.score)}, isPlayer && data.playerPhoto.empty() ? player->Avatar() : data.playerPhoto);
}

void TournamentRankItem::Init(const BingoTournamentRankingItemDataModel& data, int rank) {
    const auto player = PlayerDataManager::Instance();
    const bool isPlayer =
        data.playerId == player->PlayerId() || data.name == Tools::GetGuestNameFromPlayerID(player->PlayerId());
    GetNode().Set("isPlayer", isPlayer);
    // A leaderboard's rows can be read (`GetRankings`).
    const int place = data.place.Number() >= 0 ? *data.place.Number() : rank;
    // In bingo the player's own row takes the local name and photo whatever the entry holds.
    Init(isPlayer ? player->PlayerName() : data.name, place, {.cur5 = Amount<int>(data.totalPoints)},
         isPlayer ? player->Avatar() : data.photo);
}

void TournamentRankItem::Init(const std::string& name, int rank, const PrizeDataModel& prize,
                              const std::string& photo) {
    playerName.SetPlainText(name);
    // A bingo place of 0 passes the check for a readable place and ends up here as "N/A".
    playerRank.SetText(rank >= 1 ? SpriteStorage::GetRankString(rank).text : "N/A");
    playerPrize->InitTopPrize(prize, true);
    playerAvatar->Show(photo);
}
