#pragma once

#include "engine/Widgets.h"

/// One bet category of a machine: its range of bets, and what unlocks it.
class CategoryButton : public Component {
public:
    /// Hides itself when the catalogue gives the machine no such category.
    void Init(int p_theme, int p_category);
    void OnTap();

    void PlayUnlockAnimation() { m_unlockAnimation.Reactivate(); }
    void ChangeInteractable(bool value) { GetNode().SetInteractable(value); }
    void SetDLLock(bool value) { m_DLLock.SetActive(value); }
    /// From 0 to 1.
    void fillDownload(float value);

private:
    void OnCreate() override;
    void ShowInstantWinCap();

    Image m_icon{this, "m_icon"};
    Label m_minValue{this, "m_minValue"};
    Label m_maxValue{this, "m_maxValue"};
    Label m_levelText{this, "m_levelText"};
    Label m_diamondText{this, "m_diamondText"};
    Node m_unlockAnimation{this, "m_unlockAnimation"};
    Label instantWinAmount{this, "instantWinAmount"};
    Node m_DLLock{this, "m_DLLock"};
    Image m_DLProgressBar{this, "m_DLProgressBar"};
    Label m_progressText{this, "m_DLProgressBar"};

    int category = 0;
};
