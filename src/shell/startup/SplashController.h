#pragma once

#include "engine/Component.h"

/// The first scene. It brings up the marketing SDK, which serves the remote settings, and then the main scene.
class SplashController : public Component {
    void OnCreate() override;
    void OnStart() override { StartRoutine(LoadCasino()); }
    Routine LoadCasino();
};
