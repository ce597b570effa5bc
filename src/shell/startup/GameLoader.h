#pragma once

#include "core/DateTime.h"
#include "engine/Component.h"

/// The conductor of the main scene and the parent of every screen. It makes the managers, one a frame, and signs
/// the player in.
class GameLoader : public Component {
public:
    static Weak<GameLoader> Instance() { return s_instance; }

    /// The screen has a tablet's shape.
    bool isIpad = false;
    /// When set, some popups act by themselves after `delayClose` seconds.
    bool isAutoClose = Field("isAutoClose");
    int delayClose = Field("delayClose");

private:
    void OnCreate() override;
    Routine Init();

    static inline Weak<GameLoader> s_instance;

    DateTime startTime;
    DateTime m_outOfFocusTime;
};
