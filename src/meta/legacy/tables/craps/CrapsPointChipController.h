#pragma once

#include "engine/Widgets.h"

#include <map>

/// The puck that marks the point, gliding between its spots.
class CrapsPointChipController : public Component {
public:
    /// A point without a spot leaves the puck where it is.
    void MovePointChip(int p_pointValue, bool p_isPoint);

private:
    // The puck rests on "off" until a point is made.
    void OnStart() override { m_pointObject.SetPosition(m_pointPositions.at(0)); }
    Routine Glide(Vector2 p_target);

    Node m_pointObject{this, "m_pointObject"};
    Animator m_pointAnimator{this, "m_pointAnimator"};
    const std::map<int, Vector2> m_pointPositions{{0, {1.91f, 3.41f}},  {4, {-5.02f, 3.41f}}, {5, {-3.9f, 3.41f}},
                                                  {6, {-2.79f, 3.41f}}, {8, {-1.69f, 3.41f}}, {9, {-0.55f, 3.41f}},
                                                  {10, {0.58f, 3.41f}}};
};
