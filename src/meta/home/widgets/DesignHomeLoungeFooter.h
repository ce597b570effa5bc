/*
 * Shows the menu, with an extra node on narrower screens.
 */
#pragma once

#include "engine/Component.h"
#include "engine/world/Camera.h"

/// The home's menu.
class DesignHomeLoungeFooter : public Component {
public:
    void Open() {
        // Checked at each opening: 1.33 shows the node, 1.78 hides it.
        m_iPadFooter.SetActive(Camera::Aspect() <= widestTablet);
        SetActive(true);
    }
    void Close() { SetActive(false); }

private:
    static constexpr float widestTablet = 1.6f;

    Node m_iPadFooter{this, "m_iPadFooter"};
};
