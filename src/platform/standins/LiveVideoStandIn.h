#pragma once

#include "platform/LiveVideoSdk.h"
#include "platform/standins/StandIn.h"

/// Every channel shows the same drawn studio. Staged as "video" with one of:
///
///     {"joinErrors": [17, 109]}   the next joins fail with these codes
///     {"onAir": false}            the broadcaster leaves and stays away, until it is true again
///     {"error": 109}              the engine reports this now
class LiveVideoStandIn : public LiveVideoSdk, public StandIn, public Tracked {
public:
    LiveVideoStandIn() : StandIn("video") {}

    void Initialize(const Context& context, EventHandler& handler) override;
    void Dispose() override;
    void SetVideoEnabled(bool enabled) override { Record("setVideoEnabled", {{"enabled", enabled}}); }
    void SetEncoderConfiguration(const EncoderConfiguration& configuration) override;
    void JoinChannel(const std::string& token, const std::string& channel) override;
    void LeaveChannel() override;
    Vector2 ShowRemoteVideo(const Node& surface, uint32_t userId, const std::string& channel) override;
    void HideRemoteVideo() override { m_picture.Destroy(); }

    void Stage(const Json& orders) override;

private:
    /// Dropped if the channel is left meanwhile.
    void AfterLatency(Action event);
    void FinishJoining(const std::string& channel);
    void ReportBroadcaster();

    EventHandler* m_handler = nullptr;
    Node m_picture;
    std::vector<int> m_joinErrors;
    int m_channelsLeft = 0;
    bool m_isJoined = false;
    bool m_isOnAir = true;
    bool m_reportedOnAir = false;
};
