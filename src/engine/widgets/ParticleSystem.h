#pragma once

#include "engine/widgets/Widget.h"

/// A `Particles` item.
class ParticleSystem : public Widget {
public:
    using Widget::Widget;

    /// Resumes after a pause; otherwise fires its burst and starts emitting.
    void Play() const { CallFunction("play"); }
    /// The particles in flight live out their time.
    void Stop() const { CallFunction("stop"); }
    void Pause() const { CallFunction("pause"); }
    bool IsPlaying() const { return Get<bool>("playing"); }
};
