/*
 * Declares a menu that is shown and hidden as a whole, with handles for the entries whose
 * visibility OpenMenu changes.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// The menu behind the header's menu button. Choosing an entry closes it.
class BackMenu : public Component {
public:
    void OpenMenu();
    void CloseMenu() { SetActive(false); }

private:
    void OnCreate() override;

    Node m_mainLobbyButton{this, "m_mainLobbyButton"};
    Node m_subLobbyButton{this, "m_subLobbyButton"};
    Node m_inboxButton{this, "m_inboxButton"};
    Node m_socialButton{this, "m_socialButton"};
    Node m_mansionButton{this, "m_mansionButton"};
    Node m_collectionButton{this, "m_collectionButton"};
    Node newsButton{this, "newsButton"};
    // A tap here closes the menu without running an entry.
    Button outside{this, "outside", &BackMenu::CloseMenu};
};
