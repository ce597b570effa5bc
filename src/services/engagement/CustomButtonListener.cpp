#include "services/engagement/CustomButtonListener.h"

#include "core/Text.h"
#include "core/Uri.h"
#include "engine/world/Application.h"
#include "platform/Service.h"
#include "services/links/DeepLinkManager.h"

namespace {

constexpr double eventDelaySeconds = 0.016;

} // namespace

void CustomButtonListener::OnAction(const std::string& customAction) {
    const std::optional<Uri> uri = Uri::Parse(customAction);
    if (!uri) return;

    if (const std::string action = uri->QueryValue("action"); !action.empty()) {
        const std::string arg1 = uri->QueryValue("arg1");
        const std::string arg2 = arg1.empty() ? "" : uri->QueryValue("arg2");
        const bool returnToHome = Text::ParseFlag(uri->QueryValue("returnToHome")).value_or(true);
        DeepLinkManager::Instance()->ProcessAction(action, arg1, arg2, returnToHome);
    }
    Application::PostAfter(eventDelaySeconds,
                           [event = uri->QueryValue("event")] { Service<MarketingSdk>().NamedEvent(event); });
}
