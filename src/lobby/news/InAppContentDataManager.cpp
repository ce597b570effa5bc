#include "lobby/news/InAppContentDataManager.h"

#include "backend/AWSController.h"
#include "shell/assets/SpriteStorage.h"

std::vector<FeaturedDataModel> InAppContentDataManager::NewsContent() const {
    std::vector<FeaturedDataModel> news = OfType("NEWS");
    std::ranges::stable_sort(news, std::greater(), &FeaturedDataModel::startEpoch);
    return news;
}

std::vector<FeaturedDataModel> InAppContentDataManager::OfType(std::string_view recordType) const {
    std::vector<FeaturedDataModel> records;
    std::ranges::copy_if(allInAppContent, std::back_inserter(records),
                         [&](const FeaturedDataModel& record) { return record.recordType == recordType; });
    std::ranges::stable_sort(records, {}, &FeaturedDataModel::priority);
    return records;
}

void InAppContentDataManager::GetBackgroundTexture(const std::string& path,
                                                   std::function<void(const Sprite&)> callback) {
    if (const auto cached = featuredImageCache.find(path); cached != featuredImageCache.end())
        return callback(cached->second);

    SpriteStorage::Instance()->GetSprite(AWSController::slotsDataStorageEndpoint() + path,
                                         Guard([this, path, callback](const Sprite& texture) {
                                             if (texture) {
                                                 texture.SetName(path);
                                                 featuredImageCache.emplace(path, texture);
                                             }
                                             callback(texture);
                                         }));
}
