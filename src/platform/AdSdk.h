#pragma once

#include "core/Action.h"

#include <string>

enum class AdFormat { Interstitial, Rewarded };

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RevenuePaid, ReceivedReward };

    struct Info {
        std::string adUnitIdentifier;
        std::string adFormat;
        std::string networkName;
        std::string networkPlacement;
        std::string placement;
        std::string creativeIdentifier;
        double revenue = 0;
        std::string revenuePrecision;
        std::string dspName;
    };

    std::string adUnitId;
    Info info;
    int errorCode = 0;
    std::string errorMessage;
    std::string rewardLabel;
    int rewardAmount = 0;
};

/// The ad mediation service. It holds at most one loaded ad for each unit, and reports a reward before the ad hides.
/// Every handler runs on a thread of its own choosing.
class AdSdk {
public:
    using Handler = std::function<void(const AdEvent&)>;

    virtual ~AdSdk() = default;

    virtual void Initialize(const std::string& sdkKey, Action onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Handlers add up, and stay for good.
    virtual void On(AdFormat format, AdEvent::Kind kind, Handler handler) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void ShowMediationDebugger() = 0;
};
