#include "platform/Platform.h"

#include "platform/Service.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopWebSockets.h"
#include "platform/desktop/KeychainSecretStore.h"
#include "platform/standins/AnalyticsStandIn.h"
#include "platform/standins/AppleSignInStandIn.h"
#include "platform/standins/AttributionStandIn.h"
#include "platform/standins/GoogleSignInStandIn.h"
#include "platform/standins/MarketingStandIn.h"
#include "platform/standins/SimulatedDevice.h"

void InstallPlatform(PlatformKind kind) {
    // This machine.
    if (kind == PlatformKind::Desktop) {
        Provide<Device, DesktopDevice>();
        Provide<SecretStore, KeychainSecretStore>();
    } else {
        Provide<Device, SimulatedDevice>();
        Provide<SecretStore, SecretStore>();
    }

    // The network.
    Provide<Http, DesktopHttp>();
    Provide<WebSockets, DesktopWebSockets>();

    // Stand-ins for the outside SDKs.
    Provide<MarketingSdk, MarketingStandIn>(kind);
    Provide<AnalyticsSdk, AnalyticsStandIn>();
    Provide<AttributionSdk, AttributionStandIn>();
    Provide<GoogleSignIn, GoogleSignInStandIn>();
    Provide<AppleSignIn, AppleSignInStandIn>();
}
