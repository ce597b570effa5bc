#pragma once

#include "backend/models/BaseModels.h"
#include "engine/Routine.h"
#include "lobby/news/FeaturedDataModel.h"

namespace NewsFeedItems {

struct PromoCodeDataModel {
    std::string promoCodeId;
    std::string claimId;
    std::string promoCode;
    /// Unix milliseconds.
    int64_t claimedDate = 0;
    JSON_FIELDS(promoCodeId, claimId, promoCode, claimedDate)
};

struct PromoCodesResponseModel : AWSResponseModels::BaseResponseModel {
    std::vector<PromoCodeDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace NewsFeedItems

/// What the news feed and its badge share.
namespace News {

/// The news talk about cash, so they go when it does.
bool IsOffered();

/// Those of the last week, into a local of the awaiting routine. A failure leaves it as it is.
Routine FetchClaimedPromoCodes(NewsFeedItems::PromoCodesResponseModel& claimed);

/// The items that offer a promo code which is not among the claimed.
int CountUnclaimed(const std::vector<FeaturedDataModel>& news,
                   const std::vector<NewsFeedItems::PromoCodeDataModel>& claimed);

} // namespace News
