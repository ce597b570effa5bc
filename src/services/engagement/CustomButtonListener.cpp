/*
 * Splits a message button's URI into an action for the deep-link manager and a named event for the
 * marketing service.
 */
#include "services/engagement/CustomButtonListener.h"

#include "core/Uri.h"
#include "engine/world/Application.h"
#include "platform/Service.h"
#include "services/links/AppAction.h"
#include "services/links/DeepLinkManager.h"

namespace {

constexpr double eventDelaySeconds = 0.016;

} // namespace

void CustomButtonListener::OnAction(const std::string& customAction) {
    const std::optional<Uri> uri = Uri::Parse(customAction);
    if (!uri) return;

    const auto [action, arg1, arg2, returnToHome] = AppAction::FromQuery(*uri);
    if (!action.empty()) DeepLinkManager::Instance()->ProcessAction(action, arg1, arg2, returnToHome);
    // The event is sent even when the action is empty. Its name is read now, while the parsed URI
    // still exists, because the lambda runs after this method has returned.
    Application::PostAfter(eventDelaySeconds,
                           [event = uri->QueryValue("event")] { Service<MarketingSdk>().NamedEvent(event); });
}
