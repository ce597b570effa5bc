/*
 * Fills the invite row from remote settings and, on a tap, offers the player's own link through
 * the platform's share sheet. SendInvite starts a routine that first tries to get a picture and
 * then hands text, link and picture to the sheet. The answer goes to DisplayPromptOverlay, a free
 * function that needs nothing from the row.
 */
#include "social/friends/InviteFriendsItem.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "engine/world/Time.h"
#include "platform/Service.h"
#include "platform/ShareSheet.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "social/InboxDataManager.h"
#include "social/Social.h"

namespace {

constexpr double mostSecondsForPicture = 5;

// Any result but Shared counts as a cancel: it gets the canceled popup and records no event.
void DisplayPromptOverlay(ShareSheet::Result shareResult, const std::string& shareTarget) {
    if (shareResult != ShareSheet::Result::Shared)
        return PromptOverlay::Instance()->Open("Canceled", RemoteSettings::SendInviteCanceled());
    PromptOverlay::Instance()->Open("Success", RemoteSettings::SendInviteSuccess());
    EventManager::Instance()->Record_Player_SendInvite(Social::OwnId(), shareTarget);
}

} // namespace

void InviteFriendsItem::OnCreate() {
    m_invite_text.SetText(RemoteSettings::InviteItemMessage());
    m_button_text.SetText(RemoteSettings::InviteButtonText());
}

void InviteFriendsItem::SendInvite() {
    AudioManager::PlayDefaultTapSound();
    // A tap while the routine still runs is ignored, so one wait for the picture cannot lead to
    // two sheets.
    if (!m_opening) m_opening = StartRoutine(OpenSendInviteDialog());
}

Routine InviteFriendsItem::OpenSendInviteDialog() {
    // The picture is kept in the row, so later taps skip the download.
    if (!m_image_invite) {
        const RoutineHandle download = StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(
            AWSController::slotsDataStorageEndpoint() + RemoteSettings::InviteDefaultImagePath(),
            [this](const Sprite& picture) { m_image_invite = picture; }));
        const double deadline = Time::RealElapsed() + mostSecondsForPicture;
        // Goes on as soon as the download ends, well or badly, or after 5 seconds, when the
        // invitation goes out without a picture.
        co_await Until([=] { return !download || Time::HasReached(Time::RealElapsed(), deadline); });
    }
    // The answer may come after this row is gone, but must not come after a reload.
    Service<ShareSheet>().Share({.subject = RemoteSettings::InviteDefaultEmailSubject(),
                                 .text = RemoteSettings::InviteDefaultMessage(),
                                 .url = FormatPath(RemoteSettings::FriendInviteURL(), Social::OwnId()),
                                 .title = RemoteSettings::InviteDefaultEmailSubject(),
                                 .picture = m_image_invite,
                                 .fileName = "invite.jpg"},
                                InboxDataManager::Instance()->Guard(DisplayPromptOverlay));
}
