/*
 * Turns the furnished room into a picture, offers it for sharing and counts button taps in the
 * preferences. Both pictures come from `CaptureRoom`, which hides the surrounding interface, waits
 * for the frame to end and puts everything back. `ShowSharePreview` takes the first picture for
 * `ShareRoomOverlay`; confirming there calls `TakeAndUploadScreenshot`, which takes a second one
 * with the watermark and passes it to the share sheet.
 */
#include "core/Format.h"
#include "engine/world/Camera.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/ShareRoomOverlay.h"
#include "meta/home/widgets/DesignHomeLoungeFooter.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "platform/ShareSheet.h"
#include "player/settings/GuestOverlay.h"
#include "services/events/EventManager.h"
#include "shell/popups/ConfirmationOverlay.h"

namespace {

// The new total is stored before the event is recorded, so the event counts the current tap: a
// stored 4 is reported as 5.
void CountTap(const std::string& key, const std::string& buttonName) {
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    EventManager::Instance()->Record_DesignHome_TrackShare(buttonName, count);
}

} // namespace

void DesignHomeOverlay::OnClickInfoDesignHome() {
    designHomeInfo.SetActive(true);
    UpdateInfoButtonCount();
}

void DesignHomeOverlay::OnClickInfoFurniture() {
    furnitureInfo.SetActive(true);
    UpdateFurnitureButtonCount();
}

void DesignHomeOverlay::OnClickCloseInfo() {
    designHomeInfo.SetActive(false);
    furnitureInfo.SetActive(false);
}

void DesignHomeOverlay::UpdateInfoButtonCount() {
    CountTap("InfoButtonCount", "infoButton");
}

void DesignHomeOverlay::UpdateFurnitureButtonCount() {
    CountTap("FurnitureButtonCount", "furnitureButton");
}

void DesignHomeOverlay::UpdateShareButtonCount() {
    CountTap("ShareButtonCount", "shareButton");
}

// Calls come in pairs, `false` and then `true`. Hiding notes in `rewardScreenOpened` whether the
// reward screen was up, and showing brings it back only in that case. A second `false` in between
// would find the screen already hidden and forget it.
void DesignHomeOverlay::ToggleRoomBackground(bool p_activate) {
    if (const auto topBar = TopBarHUD::Exist()) topBar->HideHeader(!p_activate);
    m_loungeFooter->GetNode().Parent().SetActive(p_activate);
    if (!p_activate) rewardScreenOpened = RewardScreen().ActiveSelf();
    if (rewardScreenOpened) RewardScreen().SetActive(p_activate);
    if (p_activate) rewardScreenOpened = false;
}

Routine DesignHomeOverlay::CaptureRoom(std::function<void(const Sprite&)> onCaptured) {
    // Still fading in, the room would show the lobby through it in the picture.
    while (CanvasGroup().Alpha() < 1)
        co_await NextFrame();
    ToggleRoomBackground(false);
    // The header must come back even when closing stops this routine.
    const ScopeExit restore(Guard([this] { ToggleRoomBackground(true); }));
    // The frame has to be drawn once without the header and footer before it can be photographed.
    co_await EndOfFrame();
    // The callback runs before `restore` leaves scope, so the header is still hidden while it
    // works.
    onCaptured(Camera::Capture(roomScreen.WorldBounds()));
}

// The delay of 0 sets no timer, so the preview waits for the player's answer.
void DesignHomeOverlay::ShowSharePreview() {
    StartRoutine(CaptureRoom([this](const Sprite& room) {
        ShareRoomOverlay::Instance()->Open(room, Guard(&DesignHomeOverlay::TakeAndUploadScreenshot), 0);
    }));
}

void DesignHomeOverlay::TakeAndUploadScreenshot() {
    shareBtn.SetInteractable(false);
    if (const auto confirmation = ConfirmationOverlay::Exist()) confirmation->SetActive(false);
    if (const auto preview = ShareRoomOverlay::Exist()) preview->SetActive(false);
    // Shown before the capture so that it is in the picture, and hidden again by the callback once
    // the picture exists.
    watermark.SetActive(true);
    StartRoutine(CaptureRoom([this](const Sprite& room) {
        watermark.SetActive(false);
        Service<ShareSheet>().Share({.title = "Share your room", .picture = room, .fileName = "Mansion.png"},
                                    [](ShareSheet::Result, const std::string&) {});
    }));
}

void DesignHomeOverlay::CheckScreenshotConfirmation() {
    GuestOverlay::Instance()->Open();
}

// Moves each room's stored value down by one. With three rooms, room 0 takes the value of room 1
// and room 1 that of room 2, while room 2 keeps its own. Going upwards reads each value before it
// is overwritten; with fewer than two rooms nothing moves.
void DesignHomeOverlay::UpdateIsSharedIndex(bool p_adjust) {
    if (!p_adjust) return;
    for (size_t room = 1; room < DesignHomeManager::Instance()->GetFurnitureHistory().size(); ++room)
        Preferences::SetInt(CURRENT_GALLERY_ROOM + ToText(room - 1),
                            Preferences::GetInt(CURRENT_GALLERY_ROOM + ToText(room)));
}
