/*
 * Joins one live video channel at a time as a viewer. Join stores the channel, token, target node
 * and callbacks, and the SDK answers later through the On... methods. A confirmed join starts a
 * timed wait for a remote user; when one appears, the wait ends, the video is shown and the game's
 * sound goes off. Errors that aren't retried go through Fail, which reports and then leaves.
 * HasActiveChannel is set from the confirmed join until Leave, which does its full clean-up only
 * in that state.
 */
#include "social/broadcasts/LiveVideoManager.h"

#include "core/Format.h"
#include "platform/Configuration.h"
#include "platform/Service.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr auto waitForUser = "OnJoinAndWaitingForUser";
constexpr float secondsForBroadcaster = 10;
constexpr int mostRejoins = 3;
constexpr uint32_t allRegions = ~0u;
/// Information, warnings, errors and fatal errors.
constexpr uint32_t logLevels = 15;

} // namespace

void LiveVideoManager::Init() {
    // Each Join calls this, but the engine is set up only the first time and again after a
    // ShutDown.
    if (engine) return;
    engine = &Service<LiveVideoSdk>();
    engine->Initialize({.appId = Configuration::GetText("video.appId"),
                        .channelProfile = LiveVideoSdk::ChannelProfile::LiveBroadcasting,
                        .clientRole = LiveVideoSdk::ClientRole::Audience,
                        .serviceAreas = allRegions,
                        .logLevels = logLevels},
                       *this);
}

void LiveVideoManager::Join(std::string channel, std::string token, Node image, Action p_onSuccess,
                            std::function<void(int)> p_onFailure, Action p_onEnd) {
    Init();
    // This has to come before the new values are stored, as it clears the same members.
    Leave();
    CurrentChannel = std::move(channel);
    currentToken = std::move(token);
    currentBroadcastTexture = image;
    onSuccess = std::move(p_onSuccess);
    onFailure = std::move(p_onFailure);
    onEnd = std::move(p_onEnd);
    rejoins = 0;
    engine->SetVideoEnabled(true);
    engine->JoinChannel(currentToken, CurrentChannel);
}

void LiveVideoManager::Leave() {
    StopWaitingForUser();
    if (!engine || !HasActiveChannel) return;
    StopShowing();
    engine->LeaveChannel();
    engine->SetVideoEnabled(false);
    HasActiveChannel = false;
    CurrentChannel.clear();
    currentToken.clear();
    currentBroadcastTexture = {};
    onSuccess = {};
    onFailure = {};
    onEnd = {};
    rejoins = 0;
}

void LiveVideoManager::ShutDown() {
    // The member is already null while Dispose runs, and the next Init will fetch the service
    // again.
    if (engine) std::exchange(engine, nullptr)->Dispose();
}

void LiveVideoManager::OnJoinChannelSuccess(const std::string&, uint32_t userId, int) {
    Tarvel::Log(Format("LiveVideoManager|OnJoinChannelSuccess uid={0}", userId));
    HasActiveChannel = true;
    // The wait is registered under a name so that StopWaitingForUser can cancel it by that name.
    Invoke(waitForUser, secondsForBroadcaster, [this] { OnJoinAndWaitingForUser(); });
}

void LiveVideoManager::OnJoinAndWaitingForUser() {
    Tarvel::Log("LiveVideoManager|OnJoinAndWaitingForUser timed out");
    Fail(noBroadcaster);
}

void LiveVideoManager::OnUserJoined(uint32_t userId, int elapsed) {
    Tarvel::Log(Format("LiveVideoManager|OnUserJoined uid={0} elapsed={1}", userId, elapsed));
    StopWaitingForUser();
    // Once video has arrived, later rejections get the full number of retries again.
    rejoins = 0;
    const Vector2 frame = engine->ShowRemoteVideo(currentBroadcastTexture, userId, CurrentChannel);
    engine->SetEncoderConfiguration({.width = 640, .height = 360, .frameRate = 30});
    // The check avoids a division by zero when no size is known; a frame of 1280 by 720 gives
    // about 1.78.
    if (frame.x > 0 && frame.y > 0) currentBroadcastTexture.Set("aspect", frame.x / frame.y);
    AudioManager::Instance()->SoundOff(true);
    Call(onSuccess);
}

void LiveVideoManager::OnUserOffline(uint32_t userId, LiveVideoSdk::OfflineReason reason) {
    Tarvel::Log(Format("LiveVideoManager|OnUserOffline uid={0} reason={1}", userId, reason));
    // The channel stays joined and the callbacks are kept, so if a user appears again before
    // anyone leaves, OnUserJoined shows the video and reports success once more.
    StopShowing();
    Call(onEnd);
}

void LiveVideoManager::OnError(int code, const std::string& message) {
    Tarvel::Log(Format("LiveVideoManager|OnError code={0} message={1}", code, message));
    // Only a rejected join is retried. With a limit of 3, the first three rejections join again
    // and the fourth fails; any other code fails at once.
    if (code != LiveVideoSdk::joinRejected || ++rejoins > mostRejoins) return Fail(code);
    // Leaving forgets the channel, so join again with copies.
    const int tries = rejoins;
    Join(CurrentChannel, currentToken, currentBroadcastTexture, onSuccess, onFailure, onEnd);
    // Join has set the count back to 0; without restoring it, the limit would never be reached.
    rejoins = tries;
}

void LiveVideoManager::Fail(int code) {
    // Report first, because Leave can clear onFailure.
    Call(onFailure, code);
    Leave();
}

void LiveVideoManager::StopWaitingForUser() {
    CancelInvoke(waitForUser);
}

void LiveVideoManager::StopShowing() {
    if (engine) engine->HideRemoteVideo();
    AudioManager::Instance()->SoundOn(true);
}
