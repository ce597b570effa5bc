#pragma once

#include "core/Model.h"
#include "shell/bases/MonoManager.h"
#include "store/IAPValuesDataModel.h"

// TODO(store): the rest of the class.
class IAPManager : public MonoManager<IAPManager> {
public:
    void Purchase(const std::string& /*p_productId*/, const std::string& /*p_offerId*/) {}
    struct IAPDataModel {
        std::string productId;
        JSON_FIELDS(productId)
    };
    struct IAPConfigModel {
        std::string shopTier;
        JSON_FIELDS(shopTier)
    };

    void Init(const std::vector<IAPDataModel>& /*products*/, const IAPConfigModel& /*config*/) {}
    bool ShowVIP = true;
    bool ShowMetalVIP = true;
    bool ShowBoosters = true;

    void RefreshShowMetalVIP() {}
    void VIPFulfillment(const IAPValuesDataModel& /*fulfillmentData*/, const Cur10DataModel& /*cur10*/,
                        const std::string& /*title*/, Action onComplete) {
        Call(onComplete);
    }
};
