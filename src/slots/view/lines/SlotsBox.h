#pragma once

#include "engine/Component.h"

/// The frame around one winning cell.
class SlotsBox : public Component {
public:
    void ShowBox() { SetActive(true); }
    void HideBox() { SetActive(false); }
    /// Only turns the effect the way that this line needs on this reel. Lines past the thirtieth leave it as it is.
    void ShowBox(int p_lineNumber, int p_column);
    void FlipBox(bool m_value);

private:
    Node m_parentFx{this, "m_parentFx"};
    Node m_childFx{this, "m_childFx"};
};
