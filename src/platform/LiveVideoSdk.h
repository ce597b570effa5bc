#pragma once

#include "engine/Node.h"

/// A real-time video service. It has one engine, which lives from `Initialize` to `Dispose`.
class LiveVideoSdk {
public:
    static constexpr int joinRejected = 17;
    static constexpr int tokenExpired = 109;

    enum class ChannelProfile { Communication, LiveBroadcasting };
    enum class ClientRole { Broadcaster, Audience };
    enum class OfflineReason { Quit, Dropped, BecameAudience };

    /// The audio scenario is always the service's default.
    struct Context {
        std::string appId;
        ChannelProfile channelProfile = ChannelProfile::Communication;
        ClientRole clientRole = ClientRole::Broadcaster;
        /// A bit for each region that may serve the app.
        uint32_t serviceAreas = 0;
        /// A bit for each level that goes to the service's own log file.
        uint32_t logLevels = 0;
    };

    /// The bitrate and the mirroring are left to the service.
    struct EncoderConfiguration {
        int width = 0;
        int height = 0;
        int frameRate = 0;
    };

    /// Called on the main thread, and never from inside a call to the service. Times are in milliseconds.
    class EventHandler {
    public:
        virtual void OnJoinChannelSuccess(const std::string& channel, uint32_t userId, int elapsed) = 0;
        virtual void OnUserJoined(uint32_t userId, int elapsed) = 0;
        virtual void OnUserOffline(uint32_t userId, OfflineReason reason) = 0;
        virtual void OnError(int code, const std::string& message) = 0;

    protected:
        ~EventHandler() = default;
    };

    virtual ~LiveVideoSdk() = default;

    virtual void Initialize(const Context& context, EventHandler& handler) = 0;
    /// Leaves the channel. The handler hears nothing more.
    virtual void Dispose() = 0;

    virtual void SetVideoEnabled(bool enabled) = 0;
    virtual void SetEncoderConfiguration(const EncoderConfiguration& configuration) = 0;
    /// The service picks the user id.
    virtual void JoinChannel(const std::string& token, const std::string& channel) = 0;
    virtual void LeaveChannel() = 0;

    /// Fills the node with that user's video, in place of any other. Gives the size of its frames, 0 while unknown.
    virtual Vector2 ShowRemoteVideo(const Node& surface, uint32_t userId, const std::string& channel) = 0;
    virtual void HideRemoteVideo() = 0;
};
