/*
 * Brings the game from launch to the login request. `OnCreate` publishes the loader, holds link
 * actions back and starts `Init`, which runs a fixed table of steps and then signs the player in
 * by the method that `SignInMethod` picks. Most steps only bring up a manager; three also move the
 * progress bar, and the routine lets a frame end after each of those.
 */
#include "shell/startup/GameLoader.h"

#include "backend/AWSController.h"
#include "backend/login/AppleSignInManager.h"
#include "backend/login/CasinoServer.h"
#include "backend/login/GoogleSignInManager.h"
#include "bingo/BingoDataManager.h"
#include "engine/world/Camera.h"
#include "engine/world/Clock.h"
#include "lobby/news/InAppContentDataManager.h"
#include "meta/home/DesignHomeManager.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarManager.h"
#include "player/collections/CollectiblesManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/crash/CrashReportManager.h"
#include "services/engagement/EngagementManager.h"
#include "services/events/EventManager.h"
#include "services/links/DeepLinkManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/AssetBundleMngr.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "social/InboxDataManager.h"
#include "social/broadcasts/BroadcastDataManager.h"
#include "store/IAPManager.h"
#include "store/ads/AdsManager.h"
#include "tournaments/TournamentDataManager.h"

namespace {

void SetProgress(float progress, const std::string& caption) {
    ProgressLoadingOverlay::Instance()->SetProgress(progress, caption);
}

void CreatePlayer() {
    PlayerDataManager::Create();
    PlayerDataManager::Instance()->InitSettings();
}

// Records an event, so it stands in the table after the step that brings up `EventManager`.
void ShowLoadingScreen() {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    ProgressLoadingOverlay::Instance()->Open();
    SetProgress(0.1f, "Flipping On The Lights... Please Stand By!");
    EventManager::Instance()->Record_App_StartLoadingScreen();
}

// The caption stays up while the managers between this step and `FinishManagers` are created.
void CreateAvatars() {
    SetProgress(0.2f, "Activating Bells and Whistles...");
    AvatarManager::Create();
}

// Last in the table, so "END" is recorded only once every step before it has returned.
void FinishManagers() {
    Profile::SetGameMode(GameMode::Standby);
    SetProgress(0.3f, "Adding Prizes...");
    EventManager::Instance()->Record_App_DownloadAssetBundle("END");
}

/// That of the last login, unless signing in with it unasked is switched off.
std::string SignInMethod() {
    // With nothing stored, as on a first start, the player is a guest.
    std::string method = Preferences::GetString("PreviousAuthLevel", "Guest");
    // Done before the switches are read, so that they cover this case too: a stored "Guest" with
    // the flag at 1 becomes "Facebook", and goes back to "Guest" if Facebook's automatic login is
    // off.
    if (method == "Guest" && Preferences::GetInt("FacebookAutoLogin") == 1) method = "Facebook";
    const bool isSwitchedOff = (method == "Facebook" && !RemoteSettings::AllowFacebookAutoLogin()) ||
                               (method == "Google" && !RemoteSettings::AllowGoogleAutoLogin()) ||
                               (method == "Apple" && !RemoteSettings::AllowAppleAutoLogin());
    return isSwitchedOff ? "Guest" : method;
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
    [] { AdsManager::Instance(); },
    [] { AWSController::Instance(); },
    [] { DeepLinkManager::Instance(); },
    [] { CasinoServer::Create(); },
    [] { GoogleSignInManager::Create(); },
    [] { AppleSignInManager::Create(); },
    CreateAvatars,
    [] { SlotsDataManager::Create(); },
    [] { TournamentDataManager::Create(); },
    [] { BingoDataManager::Create(); },
    [] { SweepstakesDataManager::Create(); },
    [] { BroadcastDataManager::Create(); },
    [] { InAppContentDataManager::Create(); },
    [] { InboxDataManager::Create(); },
    [] { IAPManager::Create(); },
    [] { AssetBundleMngr::Create(); },
    [] { SpriteStorage::Create(); },
    [] { AudioManager::Create(); },
    [] { CollectiblesManager::Create(); },
    [] { DesignHomeManager::Create(); },
    FinishManagers,
};

} // namespace

void GameLoader::OnCreate() {
    s_instance = this;
    // Set before `Init` starts, so that no step of the table runs with link actions allowed.
    DeepLinkManager::AllowedToProcessDeeplinkActions = false;
    startTime = m_outOfFocusTime = Clock::Now();
    // A 4:3 screen, about 1.333, falls inside the range; 3:2, which is 1.5, and 16:9, about 1.78,
    // do not.
    isIpad = Camera::Aspect() >= 1.33f && Camera::Aspect() <= 1.4f;
    AWSController::Instance()->SendDeviceInfo("APP_LOAD");
    // `Init` waits for frames to end, so the login has not been asked for yet when this method
    // returns.
    StartRoutine(Init());
}

Routine GameLoader::Init() {
    // The frame waits compare function addresses, so a step that sets a caption must be a named
    // function and be listed in the condition below. As the table stands, steps 1 to 7 run before
    // the first wait, 8 to 14 before the second, and 15 to 28 before the third.
    for (const auto step : steps) {
        step();
        // Each caption of the progress bar is drawn before the steps after it; those between need no frame of their
        // own.
        if (step == ShowLoadingScreen || step == CreateAvatars || step == FinishManagers) co_await EndOfFrame();
    }
    // Comes after the whole table, since `CasinoServer` and the sign-in managers are created
    // there.
    CasinoServer::Instance()->Login(SignInMethod());
}
