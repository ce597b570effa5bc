#pragma once

#include "engine/Widgets.h"

/// A meter that fills slowly and pays out in thirds.
class Bell : public Component {
public:
    void CheckBell();
    void Increment();
    /// Empties as many thirds as are full, and gives 10 for each.
    int GetCollisionCount();

private:
    Image Indicator{this, "Indicator"};
    Button Effect{this, "Effect"};
    Button m_adBtn{this, "m_adBtn"};
    float speedIncrement = GetNode().Has("speedIncrement") ? GetNode().Get<float>("speedIncrement") : 5.0f;
};
