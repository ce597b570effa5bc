/*
 * Fills the bundle cache for a machine, loads one machine's art out of its bundle, and fetches
 * pictures from the web. Each job is a routine that waits on a pending result. The cache download
 * reports to whichever lobby widgets are shown, while the load writes into this object's own
 * `SlotThemeArt` fields. Either of the two tells the player when it fails.
 */
#include "shell/assets/SpriteStorage.h"

#include "engine/world/Application.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "shell/assets/AssetBundleMngr.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "slots/engine/Theme.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

namespace {

constexpr auto downloadFailed =
    "There was an issue downloading this slot machine. Please check your network connection and try again.";
constexpr auto openingFailed =
    "There was an issue downloading or opening this slot machine. Please check your network connection and try again.";

// Level 7 gives "level7". The cache check and both downloads must agree on this name.
std::string BundleOf(int level) {
    return "level" + std::to_string(level);
}

// Asks `Exist` and not `Instance`, so that looking for a screen never builds it.
template <class Screen>
Weak<Screen> IfShown() {
    const Weak<Screen> screen = Screen::Exist();
    return screen && screen->IsActive() ? screen : nullptr;
}

// Levels count from 1 and buttons from 0, so level 7 asks for button 6.
Weak<ThemeButton> ShownLobbyButton(int level) {
    const auto lobby = IfShown<MainLobbyOverlay>();
    return lobby ? lobby->GetThemeButton(level - 1) : nullptr;
}

void ShowNetworkError(const char* message) {
    PromptOverlay::Instance()->Open("Network Error", message);
}

} // namespace

bool SpriteStorage::IsCached(int level) {
    return AssetBundleMngr::IsCached(BundleOf(level));
}

void SpriteStorage::DownloadLevel(int level) {
    StartRoutine(DownloadBundle(level));
}

Routine SpriteStorage::DownloadBundle(int level) {
    const Weak<ThemeButton> button = ShownLobbyButton(level);
    if (button) {
        button->SetDLLock(true);
        button->SetInteractable(false);
    }
    // The button is held weakly and tested on each report. The selection is looked up anew each
    // time, because it can open or close during the download.
    const auto showProgress = [button](float progress) {
        if (button) button->ProgressBar(progress);
        if (const auto selection = IfShown<MachineSelectionOverlay>()) selection->DownloadingProgress(progress);
    };
    Pending<AssetBundle> download;
    co_await AssetBundleMngr::Instance()->DownloadAssetBundleAsync(BundleOf(level), showProgress, download);
    const bool succeeded = static_cast<bool>(co_await download);

    // Also while the lobby is hidden, or the button would be dead when the player comes back.
    if (button) {
        button->SetInteractable(true);
        button->SetDLLock(!succeeded);
    }
    if (!succeeded) co_return ShowNetworkError(downloadFailed);
    AudioManager::Instance()->PlaySound("completeDownload");
    if (const auto selection = IfShown<MachineSelectionOverlay>()) {
        selection->ChangeInteractable(true);
        selection->SetDLLock(false);
    }
}

Routine SpriteStorage::CoroutineDownloadLevel(int level) {
    Pending<AssetBundle> download;
    co_await AssetBundleMngr::Instance()->DownloadAssetBundleAsync(BundleOf(level), {}, download);
    const AssetBundle bundle = co_await download;

    const auto machine = SlotsDataManager::Instance()->GetSlotFromTheme(Theme::FromChapter(level));
    // A level without a machine in the catalogue takes the same path as art that fails to load.
    if (machine && LoadThemeArt(bundle, level, machine->type)) co_return;
    ResetSlotStorage();
    ShowNetworkError(openingFailed);
}

void SpriteStorage::ResetSlotStorage() {
    // Assigning through the base type replaces only the machine's art; the permanent icons stay.
    // It comes before the unloading, so that the old art is no longer held here.
    static_cast<SlotThemeArt&>(*this) = {};
    Application::UnloadUnusedAssets();
}

void SpriteStorage::GetSprite(const std::string& url, SpriteCallback callback) {
    StartRoutine(GetSpriteRoutine(url, std::move(callback)));
}

// Takes its arguments by value, because the routine outlives the call that started it.
Routine SpriteStorage::GetSpriteRoutine(std::string url, SpriteCallback callback) {
    Pending<HttpResponse> pending;
    const auto call = Service<Http>().Send({.url = url}, pending);
    const HttpResponse response = co_await pending;
    co_await EndOfFrame();
    Call(callback, response.Succeeded() ? Sprite::Decode(response.body) : Sprite());
}
