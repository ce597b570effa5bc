/*
 * Plays a live video engine with a single broadcaster, reporting to the handler after a fixed
 * delay. A join either uses up one queued error or succeeds, and after a success the broadcaster
 * is announced one delay later. Initialize must come before any event can be delivered. Leaving a
 * channel cancels whatever is still pending, while the staged on-air state and unused join errors
 * carry over to the next channel.
 */
#include "platform/standins/LiveVideoStandIn.h"

#include "core/Model.h"
#include "engine/Template.h"
#include "engine/world/Application.h"

namespace {

constexpr int latencyMilliseconds = 300;
constexpr uint32_t broadcasterId = 1;
constexpr uint32_t viewerId = 2;
constexpr Vector2 frameSize{640, 360};

} // namespace

void LiveVideoStandIn::Initialize(const Context& context, EventHandler& handler) {
    Record("initialize",
           {{"channelProfile", EnumName(context.channelProfile)}, {"clientRole", EnumName(context.clientRole)}});
    m_handler = &handler;
}

void LiveVideoStandIn::Dispose() {
    // Leaving first also cancels the pending events, so none is left waiting for the handler
    // cleared below.
    LeaveChannel();
    Record("dispose");
    m_handler = nullptr;
}

void LiveVideoStandIn::SetEncoderConfiguration(const EncoderConfiguration& configuration) {
    Record("setEncoderConfiguration",
           {{"width", configuration.width}, {"height", configuration.height}, {"frameRate", configuration.frameRate}});
}

void LiveVideoStandIn::JoinChannel(const std::string& token, const std::string& channel) {
    Record("joinChannel", {{"channel", channel}, {"token", token}});
    // An empty token fails ahead of the staged errors without using them up. With 17 and 109
    // queued, this join reports tokenExpired and the next one 17.
    if (token.empty()) m_joinErrors.insert(m_joinErrors.begin(), tokenExpired);
    AfterLatency([this, channel] { FinishJoining(channel); });
}

void LiveVideoStandIn::FinishJoining(const std::string& channel) {
    if (!m_joinErrors.empty()) {
        const int code = m_joinErrors.front();
        m_joinErrors.erase(m_joinErrors.begin());
        return m_handler->OnError(code, "Simulated failure to join");
    }
    m_isJoined = true;
    // Scheduled before the handler hears of the success, so that a handler which leaves the
    // channel at once also cancels this report. The broadcaster thus appears about 600 ms after
    // JoinChannel.
    AfterLatency([this] { ReportBroadcaster(); });
    m_handler->OnJoinChannelSuccess(channel, viewerId, latencyMilliseconds);
}

void LiveVideoStandIn::ReportBroadcaster() {
    // Reports only a change from what the handler was last told. After a join that is "off air",
    // so an absent broadcaster causes no event. Outside a channel the exchange is not reached and
    // the told state stays as it was.
    if (!m_isJoined || std::exchange(m_reportedOnAir, m_isOnAir) == m_isOnAir) return;
    if (m_isOnAir)
        m_handler->OnUserJoined(broadcasterId, latencyMilliseconds);
    else
        m_handler->OnUserOffline(broadcasterId, OfflineReason::Quit);
}

void LiveVideoStandIn::LeaveChannel() {
    Record("leaveChannel");
    // Makes every event scheduled before this point stale, as AfterLatency compares this count.
    ++m_channelsLeft;
    m_isJoined = m_reportedOnAir = false;
}

Vector2 LiveVideoStandIn::ShowRemoteVideo(const Node& surface, uint32_t userId, const std::string& channel) {
    Record("showRemoteVideo", {{"userId", userId}, {"channel", channel}});
    HideRemoteVideo();
    m_picture = RequireTemplate("SimulatedVideo").Instantiate(surface);
    return frameSize;
}

void LiveVideoStandIn::Stage(const Json& orders) {
    // Only the first key found is obeyed, in the order error, onAir, joinErrors.
    if (int code = 0; ReadJson(Member(orders, "error"), code))
        AfterLatency([this, code] { m_handler->OnError(code, "Simulated failure"); });
    else if (ReadJson(Member(orders, "onAir"), m_isOnAir))
        AfterLatency([this] { ReportBroadcaster(); });
    else if (!ReadJson(Member(orders, "joinErrors"), m_joinErrors))
        StandIn::Stage(orders);
}

void LiveVideoStandIn::AfterLatency(Action event) {
    // The count is copied at scheduling time and compared at delivery. An event scheduled at count
    // 0 is dropped if LeaveChannel has made it 1, even when another channel has been joined since.
    const auto deliver = [this, event, channelsLeft = m_channelsLeft] {
        if (m_handler && channelsLeft == m_channelsLeft) event();
    };
    // Dividing by 1000.0 keeps the fraction: 300 becomes 0.3 seconds, where integer division would
    // give 0.
    Application::PostAfter(latencyMilliseconds / 1000.0, Guard(deliver));
}
