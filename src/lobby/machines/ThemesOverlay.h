#pragma once

#include "shell/bases/BaseOverlay.h"

class ThemeButton;
class ThemeDrawerOverlay;

/// The older machine browser: every machine in a sideways grid, entered at once or through the bet categories, and
/// a hold on one offers to mark it as a favourite.
class ThemesOverlay : public BaseOverlay<ThemesOverlay> {
public:
    ThemesOverlay();

    void Open() override;
    void Close() override { BaseOverlay::Close(); }

    void UpdateInfo();
    /// Downloads a machine that can be played but is not on the device; otherwise offers its bet categories.
    void OnTapTheme(ThemeButton& p_button);
    /// Goes straight into the machine, in the stored bet category.
    void OnClickSlotsTheme(ThemeButton& p_button);

    // A press on a machine, held for long enough, brings up the add panel.
    void OpenAddPrompt(ThemeButton& p_button);
    void StopAddPrompt();
    void AddFavorite();

    // The drawer moves the grid aside.
    void OpenPanel();
    void ClosePanel();

    void SetBettingCategory(int p_value);
    void OpenGameMode();

    /// 8 when no button has that name.
    int GetThemeIndex(const std::string& p_theme) const;
    /// The theme value that first sat where the button of that theme value now sits; 0 when there is none.
    int GetThemePositions(int p_index);

    const std::vector<Weak<ThemeButton>>& ThemeButtons() const { return m_buttons; }
    Node GetThemesContainer() const { return m_content; }
    const Node& AddPanel() const { return m_addPanel; }
    bool IsHolding() const { return m_isHold; }

    void UpdateJackpots() {}
    void LoadAllJackpot() {}
    void OnDragScrollRect() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool OpensWhileClosing() const override { return true; }

    void RearrangeThemeButtons();
    void CloseAddPanel();
    void ShowAddPanel(bool shown);
    Routine HoldRoutine();
    Routine LoadingWaitCoroutine(int chapter);
    Routine LoadingCoroutine();
    void SlidePanel(const Node& anchor, void (ThemesOverlay::*onComplete)());
    void OnCompleteOpenPanel() { FitPanel(m_openPosition); }
    void OnCompleteClosePanel() { FitPanel(m_closePosition); }
    /// Sizing keeps the corner, so the panel goes back onto the anchor afterwards.
    void FitPanel(const Node& anchor) {
        m_panel.SetSize(anchor.Size());
        m_panel.SetPosition(anchor.Position());
    }

    Node m_content{this, "m_content"};
    ScrollView m_scrollRect{this, "m_scrollRect"};
    Node m_addPanel{this, "m_addPanel"};
    Label m_themeTitle{this, "m_themeTitle"};
    Button addButton{this, "addButton", &ThemesOverlay::AddFavorite};
    Button keepButton{this, "keepButton", &ThemesOverlay::CloseAddPanel};
    Button closeButton{this, "closeButton", &ThemesOverlay::Close};
    Node m_panel{this, "m_panel"};
    Node m_openPosition{this, "m_openPosition"};
    Node m_closePosition{this, "m_closePosition"};
    Weak<ThemeDrawerOverlay> m_drawer;
    int promptOrder = Field("promptOrder");

    /// By theme value.
    std::vector<Weak<ThemeButton>> m_buttons;
    Weak<ThemeButton> currentThemeButton;
    bool m_isHold = false;
    RoutineHandle m_currentCoroutine;
    RoutineHandle m_entry;
    /// By place in the grid: the theme value of the button that sat there first.
    std::vector<int> originalPositions;
    bool isArranged = false;
};
