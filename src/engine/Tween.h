#pragma once

#include "engine/Node.h"

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutCubic, OutExpo, OutBack };

float Eased(Ease ease, float fraction);

struct TweenOptions {
    /// Seconds of game time. With 0 there is one update, at the end value.
    float time = 1;
    /// When set, the time follows from the distance: units a second.
    float speed = 0;
    /// A delayed tween takes its starting point when it begins.
    float delay = 0;
    Ease ease = Ease::OutCubic;
    std::string name;
    Action onComplete;
};

/// Changes over time. A tween is dropped, without completing, when its owner or its node is gone, so its callbacks
/// may capture the owner freely. It pauses while its node is hidden. Several can run on one node.
namespace Tween {

/// Runs on the owner's node.
void Value(Component* owner, float from, float to, TweenOptions options, std::function<void(float)> onUpdate);
/// To a world position.
void Move(Component* owner, const Node& node, Vector2 to, TweenOptions options);
void MoveLocal(Component* owner, const Node& node, Vector2 to, TweenOptions options);
void RotateTo(Component* owner, const Node& node, float degrees, TweenOptions options);
/// Turns that overlap add up.
void RotateBy(Component* owner, const Node& node, float degrees, TweenOptions options);
void Flip(Component* owner, const Node& node, Vector2 degrees, TweenOptions options);
void Scale(Component* owner, const Node& node, Vector2 to, TweenOptions options);
void Fade(Component* owner, const Node& node, float alpha, TweenOptions options);

/// Those of that name on the node; without a name, all of them.
void Stop(const Node& node, std::string_view name = {});
bool IsRunning(const Node& node);

/// For the frame loop.
void StepAll();

} // namespace Tween
