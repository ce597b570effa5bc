#pragma once

#include "player/VIPType.h"
#include "shell/bases/BaseOverlay.h"

/// Welcomes a VIP back to the day's briefcase, or tells them that the membership has ended.
class PromptVIPOverlay : public BaseOverlay<PromptVIPOverlay> {
public:
    /// Only the button runs the callback. A metal without art of its own borrows that of the nearest.
    void Open(const std::string& p_strTitle, VIPType p_vipType, int p_currentDay, Action p_callback);
    void OpenExpire(VIPType p_vipType, Action p_callback);
    void OnClickOkay();

private:
    using BaseOverlay::Open;

    bool OpensWhileClosing() const override { return true; }
    void Show(size_t look, bool expired, Action callback);

    // Bronze, silver, gold.
    std::vector<Sprite> briefcaseSpr = Field("briefcaseSpr");
    std::vector<Sprite> ivraSPr = Field("ivraSPr");
    std::vector<Color> vipBGColors = Field("vipBGColors");
    std::vector<Color> vipTextColor = Field("vipTextColor");
    std::vector<std::string> hexColors = Field("hexColors");

    Node vipActiveParent{this, "vipActiveParent"};
    Node vipExpiredParent{this, "vipExpiredParent"};
    Image m_background{this, "m_background"};
    Image ivraImg{this, "ivraImg"};
    Label m_buttonTxt{this, "okayButton"};
    Label m_titleTxt{this, "m_titleTxt"};
    Image m_briefcase{this, "m_briefcase"};
    Label m_VIPtypetxt{this, "m_VIPtypetxt"};
    Label m_dayTxt{this, "m_dayTxt"};
    Label vipExpiredSubtitle{this, "vipExpiredSubtitle"};
    Label m_VIPTypeExpiredtxt{this, "m_VIPTypeExpiredtxt"};
    Button okayButton{this, "okayButton", &PromptVIPOverlay::OnClickOkay};
    Action m_callback;
};
