#pragma once

#include "shell/effects/Effect.h"

/// Carries its item from one locator to another again and again, fading it in and out on the way.
class UIPositionAnimator : public Effect {
    void OnEnable() override { StartRoutine(Repeat()); }
    void OnUpdate() override;
    Routine Repeat();

    Node locatorA{this, "locatorA"};
    Node locatorB{this, "locatorB"};
    float speed = Setting("speed", 1.0f);
    float pause = Setting("pause", 0.0f);
    float delay = Setting("delay", 0.0f);
    float actuator = 0;
};

/// Carries an object along a smooth path, from its last point to its first.
class PathMoveObject : public Effect {
public:
    void Move();

private:
    Node m_objectToMove{this, "m_objectToMove"};
    std::vector<Vector2> m_path = Setting<std::vector<Vector2>>("m_path", {});
    float m_time = Setting("m_time", 0.0f);
    /// The item is a `Polyline`, and its points are the path.
    bool m_lineRendererPath = Setting("m_lineRendererPath", true);
};

/// Shows a segment of another picture's fill as its own.
class UI_FollowFillAmount : public Effect {
    void OnUpdate() override;

    Image image{this, "image"};
    float startClamp = Setting("startClamp", 0.0f);
    float endClamp = Setting("endClamp", 0.0f);
};

/// Scales a `Stage`'s content so that the same width of it is always in view, whatever the screen's shape.
class CameraResizer : public Effect {
public:
    /// Half the height in view.
    float OrthographicSize() const { return m_size; }

private:
    void OnCreate() override;

    float orthoSize = Setting("orthoSize", 768.0f);
    float aspectRatioWidth = Setting("aspectRatioWidth", 4.0f);
    float aspectRatioHeight = Setting("aspectRatioHeight", 3.0f);
    float m_size = orthoSize;
};
