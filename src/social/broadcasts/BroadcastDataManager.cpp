/*
 * Holds the list of broadcasts and drives the connection to one of them. An update fetches live
 * and upcoming shows, and InitBroadcasts stores them along with the time from which
 * BroadcastsNeedsRefresh measures their age. Connecting runs as a routine: it first asks the
 * backend for a channel token, then hands that to the LiveVideoManager. Progress comes back
 * through two callbacks, one for messages and one for whether there is video.
 */
#include "social/broadcasts/BroadcastDataManager.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"
#include "social/Social.h"

namespace {

constexpr auto connectionFailed = "There was an error connecting to the broadcast, please try again.";

struct BroadcastsResponseDataModel : AWSResponseModels::BaseResponseModel {
    std::vector<BroadcastsDataModel> data;
    std::vector<BroadcastsDataModel> comingSoonData;
    JSON_FIELDS_AFTER(BaseResponseModel, data, comingSoonData)
};

struct BroadcastTokenDataModel {
    std::string channelName;
    std::string token;
    JSON_FIELDS(channelName, token)
};

struct BroadcastTokenResponseModel : AWSResponseModels::BaseResponseModel {
    std::optional<BroadcastTokenDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

// Codes without a text of their own get the general connection message.
const char* FailureMessage(int code) {
    if (code == LiveVideoSdk::tokenExpired) return "The broadcast you were connecting to is no longer live.";
    if (code == LiveVideoManager::noBroadcaster)
        return "The broadcast you were connecting to has no active broadcaster.";
    return connectionFailed;
}

/// A JSON string is also a GraphQL string, so no id can end its quotes early.
std::string RecordRequest(const std::string& operation, const std::string& field, const std::string& id) {
    // There are two layers of quoting: the inner JsonText makes the id a quoted literal within the
    // query, and the outer one makes the whole query a string in the request body.
    return JsonText({{"query", operation + " {\n  " + field + "(pk: " + JsonText(id) +
                                   ", sk: \"GAME\") {\n    actionData\n    pk\n    sk   }\n}"}});
}

const BroadcastsDataModel* FindFirst(const std::vector<BroadcastsDataModel>& broadcasts, const auto& matches) {
    const auto found = std::ranges::find_if(broadcasts, matches);
    return found == broadcasts.end() ? nullptr : &*found;
}

} // namespace

std::string BroadcastDataManager::GetBroadcastQueryString(const std::string& id) {
    return RecordRequest("query MyQuery", BROADCASTS_QUERY_METHODNAME, id);
}

std::string BroadcastDataManager::GetBroadcastSubscriptionString(const std::string& id) {
    return RecordRequest("subscription MySubscription", BROADCASTS_SUBSCRIPTION_METHODNAME, id);
}

void BroadcastDataManager::InitBroadcasts(const std::vector<BroadcastsDataModel>& active,
                                          const std::vector<BroadcastsDataModel>& comingSoon) {
    broadcasts = active;
    // Live shows go before upcoming ones, and the lookups below take the first match in this
    // order.
    broadcasts.insert(broadcasts.end(), comingSoon.begin(), comingSoon.end());
    lastBroadcastsUpdate = Clock::UtcNow();
}

Routine BroadcastDataManager::UpdateBroadcastsAsync(StatusCallback callback) {
    const auto store = [this, callback](const Json& json) {
        const auto reply = FromJson<BroadcastsResponseDataModel>(json);
        if (reply.status) InitBroadcasts(reply.data, reply.comingSoonData);
        // The callback hears of failures too, and it runs after the list is stored, so it can read
        // the new broadcasts.
        Call(callback, reply.status);
    };
    co_await AWSController::Instance()->SignedGetAsync(
        "broadcasts/list/", FormatPath("type=active&playerid={0}", Social::OwnId()), Guard(store));
    co_await EndOfFrame();
}

bool BroadcastDataManager::BroadcastsNeedsRefresh() {
    // An empty list counts as stale whatever its age.
    if (broadcasts.empty()) return true;
    BROADCASTS_FRESH_UPDATE_THRESHOLD =
        RemoteSettings::DataRefreshThresholds("broadcasts", BROADCASTS_FRESH_UPDATE_THRESHOLD);
    // At the initial threshold of 120 seconds, a list 119 seconds old is kept and one 120 seconds
    // old is due for a refresh.
    return (Clock::UtcNow() - lastBroadcastsUpdate).TotalSeconds() >= BROADCASTS_FRESH_UPDATE_THRESHOLD;
}

const BroadcastsDataModel* BroadcastDataManager::GetCurrentBroadcast() const {
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // Both ends are exclusive: a show from 1000 to 2000 is current from 1001 to 1999 milliseconds.
    return FindFirst(broadcasts, [now](const auto& show) { return show.startEpoch < now && now < show.endEpoch; });
}

const BroadcastsDataModel* BroadcastDataManager::GetCurrentOrComingSoonBroadcast() const {
    if (const auto* current = GetCurrentBroadcast()) return current;
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    return FindFirst(broadcasts, [now](const auto& show) { return now < show.startEpoch; });
}

Routine BroadcastDataManager::GetBroadcastTokenAsync(const std::string& channelName,
                                                     std::function<void(const Json&)> callback) {
    return AWSController::Instance()->SignedPostAsync(
        "video", JsonText({{"action", "GET_TOKEN"}, {"channelName", channelName}}), std::move(callback));
}

void BroadcastDataManager::ConnectToBroadcast(const BroadcastsDataModel& data, const Node& image,
                                              StatusCallback statusCallback, MessageCallback messageCallback) {
    // HasActiveChannel turns true only when the join is confirmed, so a second call can still get
    // past this while the first one waits for its token.
    if (liveVideoManager->HasActiveChannel) return;
    Call(messageCallback, "Connecting to broadcast...");
    // Stopping the older routine lets the newest request win.
    m_connecting.Stop();
    m_connecting = StartRoutine(Connect(data.title, image, std::move(statusCallback), std::move(messageCallback)));
}

Routine BroadcastDataManager::Connect(std::string title, Node image, StatusCallback statusCallback,
                                      MessageCallback messageCallback) {
    // The reply lives in the coroutine's frame, which is why the lambda can fill it by reference
    // during the wait.
    BroadcastTokenResponseModel reply;
    co_await GetBroadcastTokenAsync(title, [&reply](const Json& json) { ReadJson(json, reply); });

    // The callbacks are captured by copy because Join stores the handlers built on them and calls
    // them long after this routine has finished.
    const auto stopWith = [=](const char* message) {
        // The message must go before the status: BroadcastOverlay marks itself as connecting on
        // each message and relies on the status that follows to clear the mark.
        Call(messageCallback, message);
        Call(statusCallback, false);
    };
    if (!reply.status || !reply.data) co_return stopWith(connectionFailed);

    const auto onSuccess = [=] {
        Tarvel::Log("BroadcastOverlay|SuccessResponse");
        Call(statusCallback, true);
    };
    const auto onFailure = [=](int code) {
        Tarvel::Log(Format("BroadcastOverlay|FailureResponse error={0}", code));
        stopWith(FailureMessage(code));
    };
    // A broadcast that ends reports a false status through the same path as a failure, so a viewer
    // may get true first and false later.
    liveVideoManager->Join(reply.data->channelName, reply.data->token, image, onSuccess, onFailure,
                           [=] { stopWith("Broadcast has ended."); });
}

void BroadcastDataManager::DisconnectFromBroadcast() {
    // The routine is stopped first so that a token arriving late can't start a new join. Leave
    // comes before ShutDown because it needs the engine to hide the video and leave the channel.
    m_connecting.Stop();
    liveVideoManager->Leave();
    liveVideoManager->ShutDown();
}
