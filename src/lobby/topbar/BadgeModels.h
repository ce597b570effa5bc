/*
 * Maps one backend reply that brings the inbox and gift counts together with the featured
 * products.
 */
#pragma once

#include "backend/models/BaseModels.h"
#include "lobby/news/FeaturedDataModel.h"

namespace AWSResponseModels {

struct BatchBadgeDataModel {
    int inbox = 0;
    int gifts = 0;
    std::vector<FeaturedDataModel> featuredProducts;
    JSON_FIELDS(inbox, gifts, featuredProducts)
};

struct BatchBadgeResponseModel : BaseResponseModel {
    // Can be empty, so check it before reading the counts.
    std::optional<BatchBadgeDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
