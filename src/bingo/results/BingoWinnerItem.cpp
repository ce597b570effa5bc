/*
 * Fills one list row from a winner, a place in a prize table or a leaderboard entry. Each Init
 * sets the name, the rank and the prize; the two for players also mark the player's own row and
 * ask for an avatar. ShowAvatar downloads only while the row is active, and OnEnable asks again,
 * so a row filled while hidden gets its picture once it shows.
 */
#include "bingo/results/BingoWinnerItem.h"

#include "bingo/round/BingoHUD.h"
#include "core/Format.h"
#include "core/Uri.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"

namespace {

// A row with another id still counts as the player's own if it bears the guest name made from the
// player's id.
bool IsOwnRow(const std::string& playerId, const std::string& name) {
    const std::string& ownId = PlayerDataManager::Instance()->PlayerId();
    return playerId == ownId || name == Tools::GetGuestNameFromPlayerID(ownId);
}

bool IsOnPodium(int rank) {
    return rank >= 1 && rank <= 3;
}

// An address of another kind, or an empty one, is not fetched and leaves the picture as it is.
bool IsWebAddress(const std::string& address) {
    const auto uri = Uri::Parse(address);
    return uri && (uri->scheme == "https" || uri->scheme == "http");
}

Amount<int> PointsInShownTournament(const BingoProgressWinnerDataModel& winner) {
    const auto tournamentId = BingoHUD::Exist() ? BingoHUD::Exist()->ShownTournamentId() : std::nullopt;
    for (const BingoProgressTournamentDataModel& points : winner.bingoTournamentData)
        if (points.tournamentId == tournamentId) return Amount<int>(points.pointsThisBingo);
    // A winner with no entry for the shown tournament gets no points, rather than those of another
    // tournament.
    return {};
}

} // namespace

void BingoWinnerItem::Init(const BingoProgressWinnerDataModel& winner, int rank,
                           const BingoProgressMoneyBallDataModel* moneyball) {
    const auto player = PlayerDataManager::Instance();
    const bool isOwn = m_isOwn = IsOwnRow(winner.playerId, winner.playerName);
    GetNode().Set("own", isOwn);
    SetupName(isOwn ? player->PlayerName() : winner.playerName, rank);
    SetupRankRibbon(rank);

    // The pointer may be null and the record may lack a prize; either way nothing is added.
    const PrizeDataModel extra = moneyball && moneyball->prize ? *moneyball->prize : PrizeDataModel();
    // Of a prize that cannot be read whole nothing shows, as the wallet pays nothing of the player's own.
    const bool readable = winner.prize && !Payment::Of(*winner.prize).Spoilt();
    PrizeDataModel prize{.cur5 = PointsInShownTournament(winner)};
    prize.AddToPrize(readable ? *winner.prize : PrizeDataModel()).AddToPrize(extra);
    // An amount that cannot be read compares as not above zero, so only a moneyball with cash
    // turns the flag off.
    playerPrize->InitTopPrize(prize, !(extra.cur1.Number() > 0.f));

    // Here the id must match; a guest name alone does not bring in the player's own avatar.
    const bool usesOwnAvatar = winner.playerPhoto.empty() && winner.playerId == player->PlayerId();
    ShowAvatar(usesOwnAvatar ? player->Avatar() : winner.playerPhoto);
}

void BingoWinnerItem::Init(const PrizeDataModel& prize, int rank) {
    m_isOwn = false;
    SetupName(Format("{0} Place", SpriteStorage::GetRankString(rank).text), rank);
    SetupRankRibbon(rank);
    playerPrize->InitTopPrize(prize, true);
}

void BingoWinnerItem::Init(const BingoTournamentRankingItemDataModel& row, int rank) {
    const auto player = PlayerDataManager::Instance();
    const bool isOwn = m_isOwn = IsOwnRow(row.playerId, row.name);
    // A leaderboard's rows can be read (`GetRankings`).
    const int place = row.place.Number() >= 0 ? *row.place.Number() : rank;
    GetNode().Set("own", isOwn);
    SetupName(isOwn ? player->PlayerName() : row.name, place);
    SetupRankRibbon(place);
    playerPrize->InitTopPrize(PrizeDataModel{.cur5 = Amount<int>(row.totalPoints)}, true);
    ShowAvatar(isOwn ? player->Avatar() : row.photo);
}

void BingoWinnerItem::SetupName(const std::string& name, int rank) {
    playerName.SetPlainText(name);
    // Ranks 1 to 3 index the materials and the ribbons at rank - 1, so both lists need three
    // entries.
    playerName.SetMaterial(IsOnPodium(rank) ? topThreeMaterials[rank - 1] : "plain");
}

void BingoWinnerItem::SetupRankRibbon(int rank) {
    playerRankRibbon.SetActive(IsOnPodium(rank));
    if (IsOnPodium(rank)) playerRankRibbon.SetSprite(ribbonSprites[rank - 1]);
    playerRankAlt.SetText(rank < 1 ? "N/A" : SpriteStorage::GetRankString(rank).text);
}

void BingoWinnerItem::OnEnable() {
    ShowAvatar(m_avatarAddress);
}

void BingoWinnerItem::ShowAvatar(std::string address) {
    // A row filled while inactive has started no download, so the call from OnEnable gets past
    // this line with the same address.
    if (address == m_avatarAddress && m_download) return;
    // A row filled again for someone else shows nobody's picture until theirs comes, as a new row would.
    if (address != m_avatarAddress && playerAvatar.GetSprite().Name() != address) playerAvatar.SetSprite(defaultAvatar);
    m_avatarAddress = std::move(address);
    // An older download that finished late would put its picture over the new one.
    m_download.Stop();
    if (IsActive()) m_download = StartRoutine(GetAvatar(m_avatarAddress));
}

// The address is a copy, as ShowAvatar may replace m_avatarAddress during the download.
Routine BingoWinnerItem::GetAvatar(std::string address) {
    // A downloaded picture is named after its address, so one that is already on show is not
    // fetched again.
    if (!IsWebAddress(address) || address == playerAvatar.GetSprite().Name()) co_return;
    co_await SpriteStorage::Instance()->GetSpriteRoutine(address, [&](const Sprite& picture) {
        if (picture) picture.SetName(address);
        playerAvatar.SetSprite(picture ? picture : defaultAvatar);
    });
}
