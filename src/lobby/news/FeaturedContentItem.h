#pragma once

#include "lobby/news/ContentItem.h"

/// A tile of the top bar.
class FeaturedContentItem : public ContentItem {
    void OnReadinessChanged() override;
};
