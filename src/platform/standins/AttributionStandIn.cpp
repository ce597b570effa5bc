/*
 * Turns the app's attribution calls into named records with JSON details. Nothing is sent and no
 * answer comes back.
 */
#include "platform/standins/AttributionStandIn.h"

#include "core/Model.h"

void AttributionStandIn::Connect() {
    Record("connect", {{"store", EnumName(m_store)}});
}

void AttributionStandIn::SetCustomerUserId(const std::optional<std::string>& playerId) {
    // The exchange stores the new id and yields the old one, so only a change is recorded. Setting
    // "a" twice gives one record, and clearing an id that was never set gives none.
    if (std::exchange(m_customer, playerId) != playerId) Record("customer", {{"id", ToJson(playerId)}});
}

void AttributionStandIn::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    Json details = {{"name", name}};
    // An event without a value has no "value" key at all, rather than a null one.
    if (value) details["value"] = *value;
    Record("event", std::move(details));
}

void AttributionStandIn::SendTransaction(const Transaction& transaction) {
    Record("transaction", {{"productId", transaction.productId},
                           {"currencyCode", transaction.currencyCode},
                           {"quantity", transaction.quantity},
                           {"unitPrice", transaction.unitPrice},
                           {"receipt", transaction.purchaseData},
                           {"signature", transaction.signature}});
}
