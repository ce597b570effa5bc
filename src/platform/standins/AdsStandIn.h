#pragma once

#include "engine/Weak.h"
#include "platform/AdSdk.h"
#include "platform/standins/StandIn.h"

#include <map>
#include <set>

/// Shows a sheet in place of each ad: tap "FINISH VIDEO" or "CLOSE EARLY", and on an interstitial "CLOSE AD". The
/// mediation debugger's sheet tells which units are ready.
/// Stage {"ads": {"rewarded": "NoFill", "interstitial": "Fill"}}; an order holds until the next, and an ad that is
/// already loaded stays. {"ads": {"drop": true}} throws those away.
class AdsStandIn : public AdSdk, public StandIn, Tracked {
public:
    enum class Behaviour { Fill, NoFill, Stall, FailToDisplay };

    AdsStandIn() : StandIn("ads") {}

    void Initialize(const std::string& sdkKey, Action onInitialized) override;
    bool IsInitialized() const override { return m_isInitialized; }
    void SetUserId(const std::string& userId) override { Record("userId", {{"id", userId}}); }
    void On(AdFormat format, AdEvent::Kind kind, Handler handler) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void ShowMediationDebugger() override;
    void Stage(const Json& orders) override;

private:
    void Send(AdFormat format, AdEvent::Kind kind, const AdEvent& event) const;
    void Present(AdFormat format, const AdEvent& event);

    bool m_isInitialized = false;
    std::map<AdFormat, Behaviour> m_behaviours;
    std::set<std::pair<AdFormat, std::string>> m_loaded;
    /// Every unit asked for, for the debugger.
    std::set<std::pair<AdFormat, std::string>> m_units;
    std::map<std::pair<AdFormat, AdEvent::Kind>, std::vector<Handler>> m_handlers;
};
