/*
 * Keeps the picture for the invitation and a handle on the one being prepared.
 */
#pragma once

#include "engine/Widgets.h"

/// The row that shares the player's invitation link.
class InviteFriendsItem : public Component {
public:
    void SendInvite();

private:
    void OnCreate() override;
    Routine OpenSendInviteDialog();

    Label m_invite_text{this, "m_invite_text"};
    Button m_button{this, "m_button", &InviteFriendsItem::SendInvite};
    Label m_button_text{this, "m_button"};
    Sprite m_image_invite;
    // Tests true while the routine runs; SendInvite starts nothing then.
    RoutineHandle m_opening;
};
