#pragma once

#include "engine/Component.h"
#include "platform/LiveVideoSdk.h"

/// Watches one channel of the video service, with the game's own sound off while there is a picture.
class LiveVideoManager : public Component, private LiveVideoSdk::EventHandler {
public:
    /// The failure code for a channel whose broadcaster does not appear.
    static constexpr int noBroadcaster = 1001;

    /// `image` is given the video's `aspect`. After `p_onEnd` the channel stays joined, and the video may come back.
    void Join(std::string channel, std::string token, Node image, Action p_onSuccess,
              std::function<void(int)> p_onFailure, Action p_onEnd);
    void Leave();
    void ShutDown();

    bool HasActiveChannel = false;
    std::string CurrentChannel;

private:
    void OnDestroy() override { ShutDown(); }
    void Init();
    void StopWaitingForUser();
    void StopShowing();
    void Fail(int code);

    void OnJoinChannelSuccess(const std::string& channel, uint32_t userId, int elapsed) override;
    void OnJoinAndWaitingForUser();
    void OnUserJoined(uint32_t userId, int elapsed) override;
    void OnUserOffline(uint32_t userId, LiveVideoSdk::OfflineReason reason) override;
    void OnError(int code, const std::string& message) override;

    LiveVideoSdk* engine = nullptr;
    std::string currentToken;
    Node currentBroadcastTexture;
    Action onSuccess;
    std::function<void(int code)> onFailure;
    Action onEnd;
    /// Of a join that the service rejected, since the last picture.
    int rejoins = 0;
};
