#pragma once

#include "shell/bases/BaseOverlay.h"

class FavoriteButton;

/// The machines that the player has marked: a tap opens one through the themes screen, a long press offers to
/// take it off the list.
class FavoriteOverlay : public BaseOverlay<FavoriteOverlay> {
public:
    void Open() override;
    void Close() override;

    void DeactivateAll();
    void ActivateFavorites();
    /// Hides the buttons of the machines that are no longer listed.
    void PartialUpdate();
    void AdjustHolder();

    void OnClickFavoriteTheme(FavoriteButton& p_button);
    void OpenRemovePrompt(FavoriteButton& p_button);
    void StopRemovePrompt();
    void RemoveFavorite();
    void OpenAddPanel();
    void OnClickAdd();

    void OpenPanel();
    void ClosePanel();
    void OnDragScrollRect();

    const Node& AddPanel() const { return m_addPanel; }
    const std::vector<int>& Favorites() const { return m_favorites; }

private:
    void OnCreate() override;
    bool OpensWhileClosing() const override { return true; }

    Routine HoldRoutine();
    void CloseRemovePanel();
    void SlideAway();
    void SlidePanel(const Node& anchor, void (FavoriteOverlay::*onComplete)());
    void OnCompleteOpenPanel() { FitPanel(m_openPosition); }
    void OnCompleteClosePanel() { FitPanel(m_closePosition); }
    /// Sizing keeps the corner, so the panel goes back onto the anchor afterwards.
    void FitPanel(const Node& anchor) {
        m_panel.SetSize(anchor.Size());
        m_panel.SetPosition(anchor.Position());
    }

    std::vector<Weak<FavoriteButton>> m_buttons;
    Node m_contentHolder{this, "m_contentHolder"};
    Node m_removePanel{this, "m_removePanel"};
    Node m_addPanel{this, "m_addPanel"};
    Label m_themeTitle{this, "m_themeTitle"};
    Node m_panel{this, "m_panel"};
    Node m_openPosition{this, "m_openPosition"};
    Node m_closePosition{this, "m_closePosition"};
    ScrollView m_messageHolder{this, "m_messageHolder"};
    Node m_alphaLeft{this, "m_alphaLeft"};
    Button removeButton{this, "removeButton", &FavoriteOverlay::RemoveFavorite};
    Button keepButton{this, "keepButton", &FavoriteOverlay::CloseRemovePanel};
    Button addTile{this, "addTile", &FavoriteOverlay::OpenAddPanel};
    Button addOkButton{this, "addOkButton", &FavoriteOverlay::OnClickAdd};
    Button closeButton{this, "closeButton", &FavoriteOverlay::SlideAway};
    float m_alphaValue = Field("m_alphaValue");
    float m_phoneAlphaValue = Field("m_phoneAlphaValue");

    /// Theme values, from the list kept between launches.
    std::vector<int> m_favorites;
    Weak<FavoriteButton> selectedButton;
    bool m_isHold = false;
    RoutineHandle currentCoroutine;
};
