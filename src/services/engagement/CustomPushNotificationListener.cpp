#include "services/engagement/CustomPushNotificationListener.h"

#include "engine/world/Application.h"
#include "services/links/DeepLinkManager.h"

namespace {

constexpr std::string_view openMessage = "openinappmessage";
constexpr std::string_view forceOpenMessage = "forceopeninappmessage";

struct Push {
    std::string action;
    std::string arg1;
    std::string arg2;
};

/// Nothing when a value is not a text.
std::optional<Push> ReadPush(const Json& payload) {
    Push push;
    for (const auto& [key, field] : {std::pair{"action", &push.action}, {"arg1", &push.arg1}, {"arg2", &push.arg2}}) {
        const Json& value = Member(payload, key);
        if (value.is_null()) continue;
        if (!value.is_string()) return std::nullopt;
        *field = value.get<std::string>();
    }
    return push;
}

void Dispatch(const Push& push) {
    DeepLinkManager::Instance()->ProcessEngagementDeepLink(push.action, push.arg1, push.arg2);
}

} // namespace

void CustomPushNotificationListener::OnNotificationReceived(const Json& payload) {
    if (!Application::HasFocus()) return;
    const auto push = ReadPush(payload);
    if (push && (push->action == openMessage || push->action == forceOpenMessage)) Dispatch(*push);
}

void CustomPushNotificationListener::OnOpenedFromPushNotification(const Json& payload) {
    const auto push = ReadPush(payload);
    if (push && push->action != openMessage) Dispatch(*push);
}
