/*
 * Holds the state of a scrolling leaderboard: the entries of the last reply, how far rows have
 * been built for them, and the key of the board asked for. Load resets the first two, the reply
 * brings new entries, and late updates turn them into rows.
 */
#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "shell/bases/BaseOverlay.h"
#include "social/legacy/LeaderboardData.h"

/// Two boards of the older backend, most coins and biggest winnings, shown ten rows at a time as the player
/// scrolls, and never more than a hundred.
class LeaderboardsOverlay : public BaseOverlay<LeaderboardsOverlay> {
public:
    void Open() override;
    void MostChipsToggle(bool p_value);
    void BiggestWinningsToggle(bool p_value);
    void ClearLeaderboard();
    void ShowLoading() const { m_loading.SetActive(true); }
    void HideLoading() const { m_loading.SetActive(false); }
    void UpdateList();
    void InstantiateData(int rank);
    void LoadLeaderboardCallback(const TarvelClient::TarvelCallbackReturn& p_ret);
    void ParseRankingsData(const std::optional<std::vector<TarvelClient::TarvelCallbackReturn>>& ranking);

private:
    static constexpr int rowsPerBatch = 10;
    // Checked before a batch and not within it, so it is exact only as a multiple of rowsPerBatch:
    // batches of 30 could end at 120 rows.
    static constexpr int mostRows = 100;

    void OnStart() override;
    void OnLateUpdate() override;
    void Load(const std::string& p_key);

    Toggle m_mostChipsToggle{this, "m_mostChipsToggle", &LeaderboardsOverlay::MostChipsToggle};
    Toggle m_biggestWinningsToggle{this, "m_biggestWinningsToggle", &LeaderboardsOverlay::BiggestWinningsToggle};
    ScrollView m_scroll{this, "m_scroll"};
    Node m_container{this, "m_container"};
    Template m_leaderboardItem = Field("m_leaderboardItem");
    // The height of one row; the container is sized to this times the rows built.
    float m_containerHeightModifier = Field("m_containerHeightModifier");
    Node m_loading{this, "m_loading"};
    Node m_empty{this, "m_empty"};
    Button closeButton{this, "closeButton", &LeaderboardsOverlay::Close};
    std::vector<LeaderboardData> m_rankModels;
    // The next rank to build, so the rows built number one fewer.
    int m_currentRank = 1;
    bool m_firstrun = true;
    float m_containerWidth = 0;
    // The board last asked for; a reply for another key is dropped.
    std::string m_currentKey;
};
