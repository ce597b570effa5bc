/*
 * Reads an action and two arguments from a push payload and hands them to the deep-link manager.
 * Arrival and opening share the reading and the dispatch, and differ only in the filter between
 * them, which returns nothing when the push should not act.
 */
#include "services/engagement/CustomPushNotificationListener.h"

#include "engine/world/Application.h"
#include "services/links/DeepLinkManager.h"

namespace {

constexpr std::string_view openMessage = "openinappmessage";
constexpr std::string_view forceOpenMessage = "forceopeninappmessage";

/// Nothing when a value is not a text.
std::optional<AppAction> ReadPush(const Json& payload) {
    AppAction push;
    for (const auto& [key, field] : {std::pair{"action", &push.action}, {"arg1", &push.arg1}, {"arg2", &push.arg2}}) {
        const Json& value = Member(payload, key);
        // A missing key leaves its field at the default, whereas a value of another type rejects
        // the whole push.
        if (value.is_null()) continue;
        if (!value.is_string()) return std::nullopt;
        *field = value.get<std::string>();
    }
    return push;
}

void Dispatch(const std::optional<AppAction>& push) {
    if (push) DeepLinkManager::Instance()->ProcessEngagementDeepLink(push->action, push->arg1, push->arg2);
}

} // namespace

void CustomPushNotificationListener::OnNotificationReceived(const Json& payload) {
    Dispatch(ActionOnArrival(payload, Application::HasFocus()));
}

void CustomPushNotificationListener::OnOpenedFromPushNotification(const Json& payload) {
    Dispatch(ActionOnOpening(payload));
}

std::optional<AppAction> CustomPushNotificationListener::ActionOnArrival(const Json& payload, bool hasFocus) {
    const auto push = ReadPush(payload);
    const bool opensMessage = push && (push->action == openMessage || push->action == forceOpenMessage);
    // Both message actions pass here, but only with focus.
    return hasFocus && opensMessage ? push : std::nullopt;
}

std::optional<AppAction> CustomPushNotificationListener::ActionOnOpening(const Json& payload) {
    const auto push = ReadPush(payload);
    // An "openinappmessage" push is held back on opening, while "forceopeninappmessage" and the
    // other actions pass.
    return push && push->action != openMessage ? push : std::nullopt;
}
