/*
 * Fills one row of the tournament panel with a player's name, score, rank and picture. UpdateData
 * writes the whole row, while UpdatePointsAndRank can refresh the figures alone. InitializeEmpty
 * puts dashes in place of a player.
 */
#include "tournaments/SlotsTournamentRanking.h"

#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"
#include "tournaments/TournamentRules.h"

namespace {

// Scores from here on are shortened: 9,999,999 is written out in groups and 10,000,000 goes
// through ConvertChips.
constexpr uint64_t shortenedFrom = 10'000'000;

std::string OwnName() {
    const std::string name = PlayerDataManager::Instance()->PlayerName();
    // A player with no name, or still called "Guest", sees "YOU" in their own row.
    return name.empty() || name == "Guest" ? "YOU" : name;
}

} // namespace

void SlotsTournamentRanking::UpdateData(const TournamentPlayerData& _data) {
    GetNode().Set("isPlayer", _data.isPlayer);
    m_name.SetPlainText(_data.isPlayer ? OwnName() : _data.playerName);
    UpdatePointsAndRank(_data);
    const std::string ownAvatar = _data.isPlayer ? PlayerDataManager::Instance()->Avatar() : "";
    // The player's own avatar comes from their record, and the tournament's photo is used when
    // that is empty.
    m_avatar->Show(ownAvatar.empty() ? _data.playerPhoto : ownAvatar);
}

void SlotsTournamentRanking::InitializeEmpty() {
    GetNode().Set("isPlayer", false);
    m_name.SetText("-");
    m_pointsText.SetText("- Points");
    m_rankingText.SetText("-");
    // An empty url brings back the default picture and starts no download.
    m_avatar->Show({});
}

void SlotsTournamentRanking::UpdatePointsAndRank(const TournamentPlayerData& _data) {
    SetPointsText(_data.score);
    // A rank that cannot be read, or none, shows as an empty row's.
    const std::optional<int> place = TournamentRules::Place(_data.rank);
    const auto rank = place ? SpriteStorage::GetRankString(*place) : SpriteStorage::RankText{"-", Color::White()};
    m_rankingText.SetText(rank.text);
    m_rankingText.SetColor(rank.color);
}

void SlotsTournamentRanking::SetPointsText(const Count<uint64_t>& points) {
    const std::optional<uint64_t> score = points.Number();
    if (!score) return m_pointsText.SetText("- Points");
    m_pointsText.SetText((*score >= shortenedFrom ? Tools::ConvertChips(*score, false) : Grouped(*score)) + " Points");
}
