#include "platform/Platform.h"

#include "platform/Service.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopSound.h"
#include "platform/desktop/DesktopWebSockets.h"
#include "platform/desktop/DesktopWebView.h"
#include "platform/desktop/KeychainSecretStore.h"
#include "platform/standins/AdsStandIn.h"
#include "platform/standins/AnalyticsStandIn.h"
#include "platform/standins/AppStoreStandIn.h"
#include "platform/standins/AppleSignInStandIn.h"
#include "platform/standins/AttributionStandIn.h"
#include "platform/standins/GoogleSignInStandIn.h"
#include "platform/standins/HapticsStandIn.h"
#include "platform/standins/HelpDeskStandIn.h"
#include "platform/standins/LiveVideoStandIn.h"
#include "platform/standins/MarketingStandIn.h"
#include "platform/standins/MemoryStandIn.h"
#include "platform/standins/ShareSheetStandIn.h"
#include "platform/standins/SimulatedDevice.h"
#include "platform/standins/SoundStandIn.h"

// A second call replaces the bindings one by one, so a reference kept from an earlier
// `Service<...>()` must not be used after it.
void InstallPlatform(PlatformKind kind) {
    // This machine.
    if (kind == PlatformKind::Desktop) {
        Provide<Device, DesktopDevice>();
        Provide<Sound, DesktopSound>();
        Provide<SecretStore, KeychainSecretStore>();
    } else {
        Provide<Device, SimulatedDevice>();
        Provide<Sound, SoundStandIn>();
        // The base class serves as its own implementation: it keeps secrets in memory, so an
        // isolated run leaves none in the system's keychain.
        Provide<SecretStore, SecretStore>();
    }

    // The network.
    Provide<Http, DesktopHttp>();
    Provide<WebSockets, DesktopWebSockets>();
    Provide<WebView, DesktopWebView>();

    // Stand-ins for the outside SDKs.
    Provide<MarketingSdk, MarketingStandIn>(kind);
    // Provided after the network and the device, hence destroyed before them: a destructor from
    // here on can still reach those.
    Provide<Haptics, HapticsStandIn>();
    Provide<HelpDesk, HelpDeskStandIn>();
    Provide<LiveVideoSdk, LiveVideoStandIn>();
    Provide<ShareSheet, ShareSheetStandIn>();
    Provide<AppStore, AppStoreStandIn>();
    Provide<AdSdk, AdsStandIn>();
    Provide<MemoryMonitor, MemoryStandIn>();
    Provide<AnalyticsSdk, AnalyticsStandIn>();
    Provide<AttributionSdk, AttributionStandIn>();
    Provide<GoogleSignIn, GoogleSignInStandIn>();
    Provide<AppleSignIn, AppleSignInStandIn>();
}
