#include "shell/startup/GameLoader.h"

// TODO(gateway): the bodies.
Routine GameLoader::StartGame() {
    co_return;
}
Routine GameLoader::GetDailyLoginReward(bool) {
    co_return;
}
void GameLoader::EndLoadingEvent() {}
void GameLoader::OnApplicationFocus(bool) {}
void GameLoader::OnApplicationQuit() {}
