/*
 * Picks the records of one type out of the fetched list and returns them as sorted copies.
 */
#include "lobby/news/InAppContentDataManager.h"

std::vector<FeaturedDataModel> InAppContentDataManager::NewsContent() const {
    std::vector<FeaturedDataModel> news = OfType("NEWS");
    // The stable sort keeps records of equal start in priority order; a missing start compares
    // lowest and so comes last.
    std::ranges::stable_sort(news, std::greater(), &FeaturedDataModel::startEpoch);
    return news;
}

std::vector<FeaturedDataModel> InAppContentDataManager::OfType(std::string_view recordType) const {
    std::vector<FeaturedDataModel> records;
    std::ranges::copy_if(allInAppContent, std::back_inserter(records),
                         [&](const FeaturedDataModel& record) { return record.recordType == recordType; });
    std::ranges::stable_sort(records, {}, &FeaturedDataModel::Order);
    return records;
}
