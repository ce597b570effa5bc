#pragma once

#include "engine/Widgets.h"
#include "shell/bases/BaseOverlay.h"

/// Shows a picture of the room before it is shared.
class ShareRoomOverlay : public BaseOverlay<ShareRoomOverlay> {
public:
    /// With a `p_closeDelay` it confirms itself after that many seconds.
    void Open(const Sprite& p_room, Action p_callback, float p_closeDelay);
    void OnClickOkay();
    /// Without sharing.
    void Close() override;

private:
    bool OpensWhileClosing() const override { return true; }

    Image roomPreview{this, "roomPreview"};
    Button okayButton{this, "okayButton", &ShareRoomOverlay::OnClickOkay};
    Button closeButton{this, "closeButton", &ShareRoomOverlay::Close};
    Action m_callback;
};
