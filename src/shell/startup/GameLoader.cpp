#include "shell/startup/GameLoader.h"

#include "engine/world/Camera.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/crash/CrashReportManager.h"
#include "services/engagement/EngagementManager.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/support/Profile.h"

namespace {

void SetProgress(float progress, const std::string& caption) {
    ProgressLoadingOverlay::Instance()->SetProgress(progress, caption);
}

void CreatePlayer() {
    PlayerDataManager::Create(GameLoader::Instance()->GetNode());
    PlayerDataManager::Instance()->InitSettings();
}

void ShowLoadingScreen() {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    ProgressLoadingOverlay::Instance()->Open();
    SetProgress(0.1f, "Flipping On The Lights... Please Stand By!");
    EventManager::Instance()->Record_App_StartLoadingScreen();
}

void CreateAvatars() {
    SetProgress(0.2f, "Activating Bells and Whistles...");
    // TODO(profile): AvatarManager.
}

void FinishManagers() {
    Profile::SetGameMode(GameMode::Standby);
    SetProgress(0.3f, "Adding Prizes...");
    EventManager::Instance()->Record_App_DownloadAssetBundle("END");
}

// In this order, since each may use those before it.
constexpr void (*steps[])() = {
    CreatePlayer,
    [] { EngagementManager::Instance(); },
    [] { AttributionManager::Instance(); },
    [] { CrashReportManager::Instance(); },
    [] { CrashReportManager::Instance()->Init(); },
    [] { EventManager::Instance(); },
    ShowLoadingScreen,
    [] { /* TODO(store): AdsManager. */ },
    [] { /* TODO(gateway): AWSController. */ },
    [] { /* TODO(links): DeepLinkManager. */ },
    [] { /* TODO(gateway): CasinoServer. */ },
    [] { /* TODO(gateway): GoogleSignInManager. */ },
    [] { /* TODO(gateway): AppleSignInManager. */ },
    CreateAvatars,
    [] { /* TODO(lobby): SlotsDataManager. */ },
    [] { /* TODO(tournaments): TournamentDataManager. */ },
    [] { /* TODO(bingo): BingoDataManager. */ },
    [] { /* TODO(prizes): SweepstakesDataManager. */ },
    [] { /* TODO(social): BroadcastDataManager. */ },
    [] { /* TODO(news): InAppContentDataManager. */ },
    [] { /* TODO(social): InboxDataManager. */ },
    [] { /* TODO(store): IAPManager. */ },
    [] { /* TODO(bundles): AssetBundleMngr. */ },
    [] { /* TODO(bundles): SpriteStorage. */ },
    [] { AudioManager::Create(); },
    [] { /* TODO(profile): CollectiblesManager. */ },
    [] { /* TODO(meta): DesignHomeManager. */ },
    FinishManagers,
};

} // namespace

void GameLoader::OnCreate() {
    s_instance = this;
    startTime = m_outOfFocusTime = Clock::Now();
    isIpad = Camera::Aspect() >= 1.33f && Camera::Aspect() <= 1.4f;
    // TODO(gateway): SendDeviceInfo.
    StartRoutine(Init());
}

Routine GameLoader::Init() {
    for (const auto step : steps) {
        step();
        co_await EndOfFrame();
    }
    // TODO(gateway): choose the sign-in method and log in.
}
