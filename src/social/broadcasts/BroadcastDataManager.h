#pragma once

#include "core/DateTime.h"
#include "shell/assets/PictureCache.h"
#include "shell/bases/MonoManager.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "social/broadcasts/LiveVideoManager.h"

/// The broadcasts that are live or coming soon, and the way into one.
class BroadcastDataManager : public MonoManager<BroadcastDataManager> {
public:
    using StatusCallback = std::function<void(bool)>;
    using MessageCallback = std::function<void(const std::string&)>;

    static constexpr auto BROADCASTS_QUERY_METHODNAME = "getBroadcastRecord";
    static constexpr auto BROADCASTS_SUBSCRIPTION_METHODNAME = "onBroadcastRecordChanged";

    static std::string GetBroadcastQueryString(const std::string& id);
    static std::string GetBroadcastSubscriptionString(const std::string& id);

    void InitBroadcasts(const std::vector<BroadcastsDataModel>& active,
                        const std::vector<BroadcastsDataModel>& comingSoon);
    void UpdateBroadcasts(StatusCallback callback) { StartRoutine(UpdateBroadcastsAsync(std::move(callback))); }
    /// A failure keeps the list, and its age.
    Routine UpdateBroadcastsAsync(StatusCallback callback = {});
    bool BroadcastsNeedsRefresh();

    // Null when there is none; good until the list is replaced.
    const BroadcastsDataModel* GetCurrentBroadcast() const;
    const BroadcastsDataModel* GetCurrentOrComingSoonBroadcast() const;

    /// Does nothing while a channel is joined. The status tells whether there is video, and follows any message.
    void ConnectToBroadcast(const BroadcastsDataModel& data, const Node& image, StatusCallback statusCallback,
                            MessageCallback messageCallback);
    /// Also gives up a connection that is still being made.
    void DisconnectFromBroadcast();

    void GetBackgroundTexture(const std::string& path, PictureCache::Callback callback) {
        broadcastImageCache.Get(path, std::move(callback));
    }

    Weak<LiveVideoManager> liveVideoManager;

private:
    void OnCreate() override { liveVideoManager = GetNode().AddComponent<LiveVideoManager>(); }
    static Routine GetBroadcastTokenAsync(const std::string& channelName, std::function<void(const Json&)> callback);
    Routine Connect(std::string title, Node image, StatusCallback statusCallback, MessageCallback messageCallback);

    std::vector<BroadcastsDataModel> broadcasts;
    PictureCache broadcastImageCache;
    DateTime lastBroadcastsUpdate;
    float BROADCASTS_FRESH_UPDATE_THRESHOLD = 120;
    RoutineHandle m_connecting;
};
