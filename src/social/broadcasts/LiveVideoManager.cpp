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
    if (engine) return;
    engine = &Service<LiveVideoSdk>();
    engine->Initialize({.appId = Configuration::GetText("video.appId"),
                        .channelProfile = LiveVideoSdk::ChannelProfile::LiveBroadcasting,
                        .clientRole = LiveVideoSdk::ClientRole::Audience,
                        .serviceAreas = allRegions,
                        .logLevels = logLevels},
                       *this);
}

void LiveVideoManager::Join(std::string channel, std::string token, Node image, Action onSuccess,
                            std::function<void(int)> onFailure, Action onEnd) {
    Enter({std::move(channel), std::move(token), image, std::move(onSuccess), std::move(onFailure), std::move(onEnd)});
}

void LiveVideoManager::Enter(Connection connection) {
    Init();
    Leave();
    m_current = std::move(connection);
    engine->SetVideoEnabled(true);
    engine->JoinChannel(m_current.token, m_current.channel);
}

void LiveVideoManager::Leave() {
    StopWaitingForUser();
    if (!engine || !HasActiveChannel) return;
    StopShowing();
    engine->LeaveChannel();
    engine->SetVideoEnabled(false);
    HasActiveChannel = false;
    m_current = {};
}

void LiveVideoManager::ShutDown() {
    if (engine) std::exchange(engine, nullptr)->Dispose();
}

void LiveVideoManager::OnJoinChannelSuccess(const std::string&, uint32_t userId, int) {
    Tarvel::Log(Format("LiveVideoManager|OnJoinChannelSuccess uid={0}", userId));
    HasActiveChannel = true;
    Invoke(waitForUser, secondsForBroadcaster, [this] { OnJoinAndWaitingForUser(); });
}

void LiveVideoManager::OnJoinAndWaitingForUser() {
    Tarvel::Log("LiveVideoManager|OnJoinAndWaitingForUser timed out");
    Fail(noBroadcaster);
}

void LiveVideoManager::OnUserJoined(uint32_t userId, int elapsed) {
    Tarvel::Log(Format("LiveVideoManager|OnUserJoined uid={0} elapsed={1}", userId, elapsed));
    StopWaitingForUser();
    m_current.rejoins = 0;
    const Vector2 frame = engine->ShowRemoteVideo(m_current.image, userId, m_current.channel);
    engine->SetEncoderConfiguration({.width = 640, .height = 360, .frameRate = 30});
    if (frame.x > 0 && frame.y > 0) m_current.image.Set("aspect", frame.x / frame.y);
    AudioManager::Instance()->SoundOff(true);
    Call(m_current.onSuccess);
}

void LiveVideoManager::OnUserOffline(uint32_t userId, LiveVideoSdk::OfflineReason reason) {
    Tarvel::Log(Format("LiveVideoManager|OnUserOffline uid={0} reason={1}", userId, reason));
    StopShowing();
    Call(m_current.onEnd);
}

void LiveVideoManager::OnError(int code, const std::string& message) {
    Tarvel::Log(Format("LiveVideoManager|OnError code={0} message={1}", code, message));
    if (code == LiveVideoSdk::joinRejected && ++m_current.rejoins <= mostRejoins)
        Enter(m_current);
    else
        Fail(code);
}

void LiveVideoManager::Fail(int code) {
    Call(m_current.onFailure, code);
    Leave();
}

void LiveVideoManager::StopWaitingForUser() {
    CancelInvoke(waitForUser);
}

void LiveVideoManager::StopShowing() {
    if (engine) engine->HideRemoteVideo();
    AudioManager::Instance()->SoundOn(true);
}
