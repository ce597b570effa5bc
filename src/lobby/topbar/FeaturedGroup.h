#pragma once

#include "engine/Component.h"
#include "lobby/news/FeaturedContentItem.h"

/// The column of featured tiles beside the lobby's tabs.
class FeaturedGroup : public Component {
public:
    /// Records beyond the last tile are left out.
    void Fill(const std::vector<FeaturedDataModel>& records);
    void ShowReadyTiles();
    void HideAll() { HideFrom(0); }
    void HideAllButFirst() { HideFrom(1); }
    bool IsAnyShowing() const;
    /// Holds the tiles back for a moment when some still wait for their pictures, so that they arrive together.
    void SlideInIfIncomplete();

private:
    void HideFrom(size_t first);
    void OnUpdateFeaturedSalesTween(float offset);
    void OnCompleteFeaturedSalesTween();

    std::vector<Weak<FeaturedContentItem>> featuredContent = Field("featuredContent");
    float hiddenOffset = Field("hiddenOffset");
    float restingOffset = Field("restingOffset");
    bool featuredIsAnimating = false;
};
