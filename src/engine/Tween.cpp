/*
 * Keeps a list of running tweens and advances them once per `StepAll`. The public functions only
 * queue a tween with a `begin` function; the first step after the delay calls it to read the
 * starting value and settle the `Course`. Later steps turn elapsed time into an eased fraction and
 * hand that to `course.apply`. Stopped and orphaned tweens stay in the list until the end of a
 * `StepAll`, so callbacks may start and stop tweens freely.
 */
#include "engine/Tween.h"

#include "engine/Component.h"
#include "engine/Diagnostics.h"
#include "engine/world/Time.h"

namespace {

/// What a tween does, settled at the moment it begins.
struct Course {
    // Serves only to work out the time when a speed is given.
    float distance = 0;
    std::function<void(float fraction)> apply;
};

struct Running {
    Weak<Component> owner;
    Node node;
    TweenOptions options;
    std::function<Course()> begin;
    Course course;
    double elapsed = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || !owner || !node; }

    // With a delay of 0.5, a speed of 200 and a distance of 100, the time becomes 0.5 seconds. At
    // 0.75 seconds elapsed the fraction is then 0.5, and at 1 second the tween finishes.
    void Step() {
        elapsed += Time::Delta();
        if (!Time::HasReached(elapsed, options.delay)) return;
        if (!course.apply) {
            course = begin();
            if (options.speed > 0) options.time = course.distance / options.speed;
        }
        const bool finished = Time::HasReached(elapsed, options.delay + options.time);
        // With a time of 0 this divides by zero, but `finished` is then already true and the
        // fraction goes unused.
        const auto fraction = static_cast<float>((elapsed - options.delay) / options.time);
        Diagnostics::Contain([&] { course.apply(finished ? 1 : Eased(options.ease, std::max(fraction, 0.0f))); });
        // The update may have stopped the tween or destroyed its owner or node; completion is not
        // reported then.
        if (!finished || IsOver()) return;
        // Set before the callback, so that `IsRunning` no longer counts this tween when
        // `onComplete` asks.
        stopped = true;
        Diagnostics::Contain(options.onComplete);
    }
};

// Held by pointer, because a callback may start a tween and make the vector grow while `StepAll`
// still refers to the current one.
std::vector<std::unique_ptr<Running>> tweens;

void Start(Component* owner, const Node& node, TweenOptions options, std::function<Course()> begin) {
    tweens.push_back(std::make_unique<Running>(owner, node, std::move(options), std::move(begin)));
}

float Distance(float from, float to) {
    return std::abs(to - from);
}

float Distance(Vector2 from, Vector2 to) {
    return (to - from).Length();
}

template <class T>
Course Between(T from, T to, auto apply) {
    // Returns `to` itself at the end, free of rounding. The interpolation must be unclamped, since
    // `OutBack` goes beyond 1 on its way.
    return {Distance(from, to), [=](float fraction) { apply(fraction == 1 ? to : LerpUnclamped(from, to, fraction)); }};
}

template <class T>
void Change(Component* owner, const Node& node, T (Node::*get)() const, void (Node::*set)(T) const, T to,
            TweenOptions options) {
    // The getter runs inside `begin`, not here, so changes made to the node during the delay count
    // towards the starting value.
    Start(owner, node, std::move(options),
          [=] { return Between((node.*get)(), to, [=](T value) { (node.*set)(value); }); });
}

} // namespace

float Eased(Ease ease, float fraction) {
    const float rest = 1 - fraction;
    switch (ease) {
    case Ease::Linear: return fraction;
    case Ease::InQuad: return fraction * fraction;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InCubic: return fraction * fraction * fraction;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return fraction < 0.5f ? 4 * fraction * fraction * fraction : 1 - 4 * rest * rest * rest;
    // The formula alone would end near 0.999, as 2 to the power of -10 is about 0.001.
    case Ease::OutExpo: return fraction >= 1 ? 1 : 1 - std::exp2(-10 * fraction);
    // Overshoots and comes back: a fraction of 0.5 gives about 1.088, while 0 and 1 still give 0
    // and 1.
    case Ease::OutBack: return 1 - 2.70158f * rest * rest * rest + 1.70158f * rest * rest;
    }
    return fraction;
}

void Tween::Value(Component* owner, float from, float to, TweenOptions options, std::function<void(float)> onUpdate) {
    Start(owner, owner->GetNode(), std::move(options), [=] { return Between(from, to, onUpdate); });
}

void Tween::Move(Component* owner, const Node& node, Vector2 to, TweenOptions options) {
    Change(owner, node, &Node::Position, &Node::SetPosition, to, std::move(options));
}

void Tween::MoveLocal(Component* owner, const Node& node, Vector2 to, TweenOptions options) {
    Change(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, to, std::move(options));
}

void Tween::RotateTo(Component* owner, const Node& node, float degrees, TweenOptions options) {
    Change(owner, node, &Node::Rotation, &Node::SetRotation, degrees, std::move(options));
}

void Tween::RotateBy(Component* owner, const Node& node, float degrees, TweenOptions options) {
    Start(owner, node, std::move(options), [node, degrees] {
        // `turned` remembers how much this tween has added so far, and each step adds only the
        // difference. For 90 degrees, eased fractions of 0.5 and then 1 add 45 each time, and
        // whatever else turned the node in between is kept.
        return Course{std::abs(degrees), [node, degrees, turned = 0.0f](float fraction) mutable {
                          node.SetRotation(node.Rotation() + degrees * fraction - turned);
                          turned = degrees * fraction;
                      }};
    });
}

void Tween::Flip(Component* owner, const Node& node, Vector2 degrees, TweenOptions options) {
    Change(owner, node, &Node::Flip, &Node::SetFlip, degrees, std::move(options));
}

void Tween::Scale(Component* owner, const Node& node, Vector2 to, TweenOptions options) {
    Change<Vector2>(owner, node, &Node::Scale, &Node::SetScale, to, std::move(options));
}

void Tween::Fade(Component* owner, const Node& node, float alpha, TweenOptions options) {
    Change(owner, node, &Node::Alpha, &Node::SetAlpha, alpha, std::move(options));
}

void Tween::Stop(const Node& node, std::string_view name) {
    // Only marks the tweens. Erasing here would upset the loop in `StepAll` when a callback calls
    // this.
    for (const auto& tween : tweens)
        if (tween->node == node && (name.empty() || tween->options.name == name)) tween->stopped = true;
}

bool Tween::IsRunning(const Node& node) {
    // Tweens that are still delayed or paused count as running.
    return std::ranges::any_of(tweens, [&node](const auto& tween) { return tween->node == node && !tween->IsOver(); });
}

void Tween::StepAll() {
    // The count is taken beforehand, so a tween started by a callback has its first step in the
    // next call.
    for (size_t index = 0, count = tweens.size(); index < count; ++index) {
        Running& tween = *tweens[index];
        if (!tween.IsOver() && tween.node.ActiveInHierarchy()) tween.Step();
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}
