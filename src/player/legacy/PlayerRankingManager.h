#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "engine/Sprite.h"
#include "shell/bases/NonMonoManager.h"

#include <map>

struct RankingTitleData {
    /// The lowest level that has the title.
    int Level = 0;
    std::string Title;
    Sprite RankingSprite;
};

/// A title and a badge for each range of levels, from the legacy backend.
class PlayerRankingManager : public NonMonoManager<PlayerRankingManager> {
public:
    void LoadRankingTable();
    void LoadRankingTableCallback(const TarvelClient::TarvelCallbackReturn& p_result);

    // -1 is the player's own level. Both are empty until a table has loaded.
    std::string GetRankingTitle(int p_level = -1) const { return RankOf(p_level).Title; }
    Sprite GetRankingSprite(int p_level = -1) const { return RankOf(p_level).RankingSprite; }

    bool DoneLoading = false;

private:
    static constexpr const char* RANKING_TAG = "ranking";
    static constexpr const char* RANKING_PATH = "ranking/";

    RankingTitleData RankOf(int level) const;

    std::map<int, RankingTitleData> m_rankingTitle;
};
