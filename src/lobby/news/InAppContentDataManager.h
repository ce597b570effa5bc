#pragma once

#include "lobby/news/FeaturedDataModel.h"
#include "shell/assets/PictureCache.h"
#include "shell/bases/MonoManager.h"

/// Holds the lobby's content records, as the top bar last fetched them, and their pictures.
class InAppContentDataManager : public MonoManager<InAppContentDataManager> {
public:
    void InitInAppContent(std::vector<FeaturedDataModel> list) { allInAppContent = std::move(list); }

    // By priority, and whether or not their time has come or gone.
    std::vector<FeaturedDataModel> FeaturedContent() const { return OfType("FEATURED"); }
    std::vector<FeaturedDataModel> CarouselContent() const { return OfType("CAROUSEL"); }
    /// The newest first.
    std::vector<FeaturedDataModel> NewsContent() const;

    void GetBackgroundTexture(const std::string& path, PictureCache::Callback callback) {
        featuredImageCache.Get(path, std::move(callback));
    }

private:
    std::vector<FeaturedDataModel> OfType(std::string_view recordType) const;

    std::vector<FeaturedDataModel> allInAppContent;
    PictureCache featuredImageCache;
};
