/*
 * Configures and starts the marketing SDK when the component is created, and attaches the
 * listeners for pushes, messages and buttons. The event manager tests for this component before it
 * sends a named event, so creating it is what opens that path. Messaging can be switched on and
 * off afterwards.
 */
#include "services/engagement/EngagementManager.h"

#include "platform/Configuration.h"
#include "platform/Service.h"
#include "services/engagement/CustomButtonListener.h"
#include "services/engagement/CustomMessageListener.h"
#include "services/engagement/CustomPushNotificationListener.h"

namespace {

// Designated initialisers must follow the order in which the members are declared, so a new option
// has to go in its proper place. The listeners are shared pointers, so they live as long as
// someone holds the options or a copy of the pointers.
MarketingSdk::Options SdkOptions() {
    return {
        .appVersion = Application::Version(),
        .pushEnabled = true,
        .pushPermissionEvents = {"brivanacasino.player.login_apple", "brivanacasino.player.login_facebook",
                                 "brivanacasino.player.login_google", "brivanacasino.player.apple_connect",
                                 "brivanacasino.player.facebook_connect", "brivanacasino.player.google_connect",
                                 "brivanacasino.player.enable_notifications"},
        .pushListener = std::make_shared<CustomPushNotificationListener>(),
        .messageListener = std::make_shared<CustomMessageListener>(),
        .buttonListener = std::make_shared<CustomButtonListener>(),
        .orientation = MarketingSdk::Orientation::Landscape,
        .newSessionIntervalSeconds = 300,
        .androidChannel = {.id = "general", .name = "General"},
        .androidIcon = Configuration::GetText("marketing.notificationIcon"),
        .androidAccentColor = "#2670cf ",
        .logAdvertisingId = true,
        .logAndroidId = true,
        .logEnabled = false,
    };
}

} // namespace

void EngagementManager::OnCreate() {
    Service<MarketingSdk>().Start(Configuration::GetNumber("marketing.appId"),
                                  Configuration::GetText("marketing.apiKey"), SdkOptions());
}

void EngagementManager::MessagingEnabled(bool configValue) {
    // Both switches take the same value, so messaging and automatic downloads are never set apart
    // from here.
    Service<MarketingSdk>().SetMessagingEnabled(configValue);
    Service<MarketingSdk>().SetAutoDownloadEnabled(configValue);
}

// Platforms other than these two give an empty string, which callers must expect.
std::string EngagementManager::GetPlatform(RuntimePlatform platform) {
    if (platform == RuntimePlatform::IPhone) return "ios";
    return platform == RuntimePlatform::Android ? "android" : "";
}
