#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces a win and goes by itself, unless it offers to double the win.
class ResultOverlay : public BaseGameBundleOverlay<ResultOverlay> {
public:
    void Open(const std::string& p_title, const std::string& p_message, float p_speed, bool p_double = false,
              Action p_ondouble = {});
    /// The popup stays open.
    void OnDouble();
    void Close() override;

private:
    void OnCreate() override;
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    bool OpensWhileClosing() const override { return true; }

    Image m_tier{this, "m_tier"};
    Node m_page1{this, "m_page1"};
    Node m_page2{this, "m_page2"};
    Button m_double{this, "m_double", &ResultOverlay::OnDouble};
    Button closeButton{this, "closeButton", &ResultOverlay::Close};
    Label m_titleText{this, "m_titleText"};
    Label m_titleText2{this, "m_page2"};
    Label m_messageText{this, "m_messageText"};
    Animator m_anim{this, "m_anim"};
    /// By VIP metal.
    const std::vector<std::string> titleTreatments = Field("titleTreatments");
    Action m_OnDouble;
};
