#pragma once

#include "platform/AttributionSdk.h"
#include "platform/standins/StandIn.h"

/// Only keeps a record: the real service gives the app no answer that could fail.
class AttributionStandIn : public AttributionSdk, public StandIn {
public:
    AttributionStandIn() : StandIn("attribution") {}

    void UseKey(const std::string&) override {}
    void SetAppStore(AppStore store) override { m_store = store; }
    void Connect() override;
    void SetCustomerUserId(const std::optional<std::string>& playerId) override;
    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void SendTransaction(const Transaction& transaction) override;

private:
    AppStore m_store = AppStore::Unspecified;
    std::optional<std::string> m_customer;
};
