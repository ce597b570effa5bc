#pragma once

#include "backend/models/InstantWinModels.h"
#include "meta/minigames/MinigameItem.h"
#include "shell/bases/BaseOverlay.h"

/// The slot machines' bonus game. The backend has decided it: each tap reveals the next entry of its sequence.
class MinigameGameOverlay : public BaseOverlay<MinigameGameOverlay> {
public:
    void Open(const AWSResponseModels::MinigameInstantWinDataModel& p_data);
    void OnClickItem(MinigameItem& p_item);

private:
    void OnCreate() override;
    void EndWhenAllArePicked();
    void EndMinigame();
    void ClaimCash() const;
    void PayCoins() const;

    Image m_titleImage{this, "m_titleImage"};
    Label m_secondSubtitleText{this, "m_secondSubtitleText"};
    std::vector<Weak<MinigameItem>> m_minigameItems = Field("m_minigameItems");
    AWSResponseModels::MinigameInstantWinDataModel data;
    size_t m_currentPick = 0;
    /// The length of the sequence, unless the symbols run out first.
    size_t m_picks = 0;
    /// Spoilt by an entry whose coins cannot be read.
    Amount<int64_t> m_minigameTally;
};
