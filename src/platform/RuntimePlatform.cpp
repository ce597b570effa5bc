/*
 * Turns the configured platform name into an enum value, with any unrecognised name giving
 * `Other`.
 */
#include "platform/RuntimePlatform.h"

#include "platform/Configuration.h"

RuntimePlatform CurrentPlatform() {
    const std::string name = Configuration::GetText("platform");
    if (name.empty() || name == "android") return RuntimePlatform::Android;
    return name == "ios" ? RuntimePlatform::IPhone : RuntimePlatform::Other;
}
