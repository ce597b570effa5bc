#pragma once

#include "engine/widgets/Widget.h"

/// A `Motion`: the named clips of a template, played in game time.
class Animator : public Widget {
public:
    using Widget::Widget;

    /// From a share of its length. A clip that the template lacks is a fault.
    void Play(const std::string& clip, float normalizedTime = 0) const;
    /// Plays the clip of the trigger's name.
    void SetTrigger(const std::string& trigger) const { Play(trigger); }
    /// The template reads these from the motion's `parameters`.
    void SetBool(const std::string& parameter, bool value) const { SetInteger(parameter, value); }
    void SetInteger(const std::string& parameter, int value) const;
    void SetSpeed(float speed) const { Set("speed", speed); }
    /// Switched off, it holds the pose that it has.
    void SetEnabled(bool enabled) const { Set("paused", !enabled); }
    std::string CurrentClip() const { return Get<std::string>("current"); }

    /// For `ScriptAction { script: motion.raise("OnAnimationEnded") }` in a clip.
    Disconnect OnEvent(const std::string& event, Action listener) const {
        return On("raised", [motion = *this, event, listener] {
            if (motion.Get<std::string>("event") == event) listener();
        });
    }
    /// Whenever a clip starts.
    Disconnect OnClipEntered(Action listener) const { return On("entered", std::move(listener)); }
};
