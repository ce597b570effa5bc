#pragma once

#include "lobby/news/ContentItem.h"

/// A banner among the cards of What's Hot.
class CarouselItem : public ContentItem {
    bool ShowsCountdown() const override { return data && !data->doNotShowCountdown; }
};
