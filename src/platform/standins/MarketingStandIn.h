#pragma once

#include "engine/Weak.h"
#include "platform/MarketingSdk.h"
#include "platform/Platform.h"
#include "platform/standins/ResourceFile.h"
#include "platform/standins/StandIn.h"

class SimulatedSheet;

/// Takes its resources from remote-settings.json in the data folder, and follows edits to it. Its orders:
///
///     "settings": {"ShouldDisplayCash": false}     laid over every resource; null takes one back
///     "ready": false                               holds up the start
///     "push": {"action": "openshop"}               a notification arrives
///     "openPush": {"action": "openshop"}           the player opens the app from one
///     "message": {"title": "...", "text": "...", "buttons": [{"caption": "...", "action": "app://?action=..."}]}
class MarketingStandIn : public MarketingSdk, public StandIn, public Tracked {
public:
    explicit MarketingStandIn(PlatformKind kind);

    void Stage(const Json& orders) override;

    void Start(int64_t appId, const std::string& apiKey, Options options) override;
    bool IsInitialized() const override { return m_options && m_ready; }
    void SetMessagingEnabled(bool enabled) override { m_messagingEnabled = enabled; }
    void SetAutoDownloadEnabled(bool enabled) override { m_autoDownloadEnabled = enabled; }
    std::optional<std::string> ResourceAttribute(std::string_view resourceId, std::string_view name) const override;

    void NamedEvent(const std::string& name, const Attributes& payload) override;
    void CurrencyGiven(const std::string& currency, double amount) override;
    void ItemPurchase(const std::string& item, const std::string& currency, int cost, int quantity) override;
    void StorePurchase(int quantity, const std::string& productId, double price, const std::string& currencyCode,
                       const std::optional<Reward>& reward) override;
    void UserUpdate(const Attributes& properties) override;
    void UserUpdate(const std::string& name, DateTime date) override;
    void Identify(const std::string& playerId) override;

private:
    void KeepResourcesFresh();
    void ShowMessage(const Json& description);
    void OnMessageClosed(const std::string& customAction);
    const Options& Started() const;

    PlatformKind m_kind;
    ResourceFile m_file;
    Json m_stagedSettings = Json::object();
    std::optional<Options> m_options;
    Weak<SimulatedSheet> m_message;
    bool m_ready = true;
    bool m_messagingEnabled = true;
    bool m_autoDownloadEnabled = true;
};
