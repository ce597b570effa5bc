/*
 * Turns the console off, then swaps the splash scene for the Casino scene, waiting frame by frame
 * for the marketing SDK and for the load.
 */
#include "shell/startup/SplashController.h"

#include "engine/Diagnostics.h"
#include "engine/world/Scenes.h"
#include "platform/MarketingSdk.h"
#include "platform/Service.h"
#include "services/engagement/EngagementManager.h"

void SplashController::OnCreate() {
    Console::SetEnabled(false);
}

Routine SplashController::LoadCasino() {
    // Everything from here on reads remote settings, which that service holds.
    EngagementManager::Instance();
    do {
        co_await EndOfFrame();
    } while (!Service<MarketingSdk>().IsInitialized());

    // Loaded beside the splash scene, which stays until the unload at the end.
    Scenes::LoadAdditive("Casino");
    while (!Scenes::IsLoaded("Casino"))
        co_await EndOfFrame();
    Scenes::SetActive("Casino");

    co_await Seconds(1);
    co_await EndOfFrame();
    Scenes::Unload("Splash");
}
