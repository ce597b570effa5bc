#include "shell/startup/SplashController.h"

#include "engine/Diagnostics.h"
#include "engine/world/Scenes.h"

void SplashController::OnCreate() {
    Console::SetEnabled(false);
}

Routine SplashController::LoadCasino() {
    // TODO(services): make the EngagementManager and wait until its SDK is initialised.
    co_await EndOfFrame();

    Scenes::LoadAdditive("Casino");
    while (!Scenes::IsLoaded("Casino"))
        co_await EndOfFrame();
    Scenes::SetActive("Casino");

    co_await Seconds(1);
    co_await EndOfFrame();
    Scenes::Unload("Splash");
}
