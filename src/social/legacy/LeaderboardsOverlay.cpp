/*
 * Loads a board from the older backend and builds its rows in batches as the list is scrolled
 * down. Either toggle ends in Load, which remembers the key, asks for the board and empties the
 * old one. The reply only fills m_rankModels; OnLateUpdate then sees entries without rows and has
 * UpdateList create them. m_currentRank, the next rank to build, ties the two together.
 */
#include "social/legacy/LeaderboardsOverlay.h"

#include "backend/legacy/TarvelFacade.h"
#include "core/Format.h"
#include "shell/support/Extension.h"
#include "social/legacy/LeaderboardItem.h"

void LeaderboardsOverlay::OnStart() {
    // SetSize writes both dimensions, so UpdateList needs the width to put it back.
    m_containerWidth = m_container.Size().x;
}

void LeaderboardsOverlay::Open() {
    BaseOverlay::Open();
    // Asked before SetOn, which reports nothing for a toggle that is already on.
    const bool wasOn = m_mostChipsToggle.IsOn();
    m_mostChipsToggle.SetOn(true);
    // Switching it on has asked for the board already.
    if (wasOn) MostChipsToggle(true);
}

void LeaderboardsOverlay::MostChipsToggle(bool p_value) {
    if (p_value) Load("coins");
}

void LeaderboardsOverlay::BiggestWinningsToggle(bool p_value) {
    if (p_value) Load("biggest_win");
}

void LeaderboardsOverlay::Load(const std::string& p_key) {
    m_currentKey = p_key;
    // A late reply for the board that was left would mix the two.
    Tarvel::Leaderboards.LoadByUserSetting(p_key, Guard([this, p_key](const TarvelClient::TarvelCallbackReturn& reply) {
                                               if (p_key == m_currentKey) LoadLeaderboardCallback(reply);
                                           }));
    ClearLeaderboard();
    ShowLoading();
}

void LeaderboardsOverlay::ClearLeaderboard() {
    m_currentRank = 1;
    m_firstrun = true;
    m_rankModels.clear();
    m_empty.SetActive(false);
    Extension::DestroyChildren(m_container);
}

void LeaderboardsOverlay::LoadLeaderboardCallback(const TarvelClient::TarvelCallbackReturn& p_ret) {
    // A failed call leaves the list as ClearLeaderboard emptied it, so the empty sign shows.
    if (p_ret.GetCallbackType() == TarvelClient::CallbackType::SUCCESS) {
        m_rankModels.clear();
        // A success without a list of entries shows an empty board.
        const bool listed = p_ret.Entries().contains("items") && p_ret.Entries()["items"].is_array();
        ParseRankingsData(listed ? std::optional(p_ret.GetItems()) : std::nullopt);
    }
    HideLoading();
    m_empty.SetActive(m_rankModels.empty());
}

void LeaderboardsOverlay::ParseRankingsData(
    const std::optional<std::vector<TarvelClient::TarvelCallbackReturn>>& ranking) {
    m_rankModels.clear();
    if (!ranking) {
        Tarvel::Log("No match found");
    } else {
        // Counts skipped entries too: scores of 500, 0 and 300 give two models, with Rank 1 and 3.
        int position = 1;
        for (const TarvelClient::TarvelCallbackReturn& entry : *ranking) {
            int64_t score = 0;
            // A score that is no whole number counts as none.
            if (entry.TryGetValue("score", score) && score > 0)
                m_rankModels.emplace_back(position, entry.Get<std::string>("avatar", ""),
                                          entry.Get<std::string>("name", ""), Grouped(score));
            ++position;
        }
    }
    m_scroll.SetVerticalPosition(1);
    HideLoading();
}

void LeaderboardsOverlay::OnLateUpdate() {
    const int count = static_cast<int>(m_rankModels.size());
    // Nothing is left to build once m_currentRank passes the number of entries or the limit of
    // rows.
    if (count < m_currentRank || m_currentRank > mostRows || count == 0) return;
    if (m_firstrun) {
        UpdateList();
        m_firstrun = false;
        // Back to the top, position 1, so that the test below does not take the fresh list for one
        // scrolled to its end.
        m_scroll.SetVerticalPosition(1);
    }
    if (m_scroll.VerticalPosition() < 0.1f) UpdateList();
}

void LeaderboardsOverlay::UpdateList() {
    int created = 0;
    int rank = m_currentRank;
    // With 23 entries the batches are 1 to 10, 11 to 20 and 21 to 23; m_currentRank ends at 24,
    // and OnLateUpdate stops.
    for (; created < rowsPerBatch && rank <= static_cast<int>(m_rankModels.size()); ++rank, ++created)
        InstantiateData(rank);
    m_currentRank = rank;
    m_container.SetSize({m_containerWidth, m_containerHeightModifier * static_cast<float>(m_currentRank - 1)});
}

void LeaderboardsOverlay::InstantiateData(int rank) {
    // Ranks count from 1 and the list from 0; at() throws for a rank without an entry.
    const LeaderboardData& data = m_rankModels.at(static_cast<size_t>(rank - 1));
    const auto row = m_leaderboardItem.Instantiate<LeaderboardItem>(m_container);
    row->GetNode().SetScale(1);
    row->Init(rank, data.URL, data.Name, data.Value);
}
