#pragma once

#include "platform/AppStore.h"
#include "store/IAPValuesDataModel.h"
#include "store/catalogue/IAPDataModel.h"

/// What one purchase granted.
struct IAPFulfillmentDataModel {
    Amount<int64_t> cur3;
    Amount<int> cur4;
    std::vector<Cur10DataModel> cur10;
    /// "drop", "exp", "diamond", "BINGO_AUTO_DAUB" or empty.
    std::string boostType;
    Count<int> boostDays;
    /// For auto daub.
    Count<int> boostHours;
    JSON_FIELDS(cur3, cur4, cur10, boostType, boostDays, boostHours)
};

struct IAPValidationResponseModel {
    bool status = false;
    IAPValuesDataModel valuesAfterPurchase;
    std::optional<IAPFulfillmentDataModel> fulfillmentData;
    JSON_FIELDS(status, valuesAfterPurchase, fulfillmentData)
};

namespace PurchaseRules {

/// What analytics are told a purchase was worth; no type where the reply spoilt it.
struct Worth {
    int64_t amount = 0;
    std::string type;
};

std::string ValidationBody(const std::string& receipt, const std::string& offerId);
/// Whether the backend itself judged the receipt, so that sending it again would change nothing.
bool IsDefinite(const Json& reply);
/// Without a booster whose duration cannot be read: the values after the purchase still set it.
PrizeDataModel RewardOf(const IAPFulfillmentDataModel& goods);
Worth WorthOf(const IAPDataModel& record, const IAPFulfillmentDataModel& goods, const IAPValuesDataModel& values);
std::string FailureMessage(PurchaseFailureReason reason);
/// `held` is NONE for a player who was no member.
std::string VIPMessage(VIPType held, VIPType granted, const Cur10DataModel& pass, size_t briefcases);

} // namespace PurchaseRules
