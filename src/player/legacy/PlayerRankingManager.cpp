/*
 * Loads the ranking table from the backend and looks up the title and badge for a level. The
 * callback replaces the table and sets DoneLoading; until then lookups give an empty rank.
 */
#include "player/legacy/PlayerRankingManager.h"

#include "backend/legacy/TarvelFacade.h"
#include "player/PlayerDataManager.h"
#include "shell/support/DUtil.h"

void PlayerRankingManager::LoadRankingTable() {
    Tarvel::Setting.LoadByCategory(RANKING_TAG, Guard(&PlayerRankingManager::LoadRankingTableCallback));
}

void PlayerRankingManager::LoadRankingTableCallback(const TarvelClient::TarvelCallbackReturn& p_result) {
    if (!p_result.Succeeded())
        return DUtil::Log("Loading Ranking Table Callback Error: " + p_result.GetError().value_or(""));

    // A reply without a list leaves the table as it was, and a row that cannot be read is left out.
    if (!Member(p_result.Entries(), "items").is_array())
        return DUtil::Log("Loading Ranking Table Callback Error: no list of rankings");
    // Built aside, so the old table stays whole until the swap. For a repeated id the first row is
    // kept.
    std::map<int, RankingTitleData> table;
    for (const auto& row : p_result.GetItems()) {
        int id = 0, level = 0;
        std::string title;
        if (!row.TryGetValue("rankingid", id) || !row.TryGetValue("rankinglevel", level) ||
            !row.TryGetValue("rankingtitle", title))
            continue;
        const Sprite badge = Sprite::Find(RANKING_PATH + Text::Replace(title, " ", "_"));
        table.try_emplace(id, level, title, badge);
    }
    m_rankingTitle = std::move(table);
    DoneLoading = true;
}

RankingTitleData PlayerRankingManager::RankOf(int level) const {
    if (level == -1) level = PlayerDataManager::Instance()->Level();
    // Walks from the highest id down, which relies on levels rising with ids. With levels 1, 10
    // and 20 under ids 1, 2 and 3, level 15 passes over 20 and gets the title of 10.
    for (auto row = m_rankingTitle.rbegin(); row != m_rankingTitle.rend(); ++row)
        if (row->second.Level <= level) return row->second;
    return m_rankingTitle.contains(1) ? m_rankingTitle.at(1) : RankingTitleData();
}
