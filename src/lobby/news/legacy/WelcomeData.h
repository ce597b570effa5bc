#pragma once

#include "core/DateTime.h"
#include "engine/Sprite.h"

#include <string>

/// One welcome banner of the older backend.
struct WelcomeData {
    int Priority = 0;
    int ShopLevel = 0;
    int Placement = 0;
    std::string Tag;
    std::string BannerName;
    std::string ImageURL;
    std::string Redirection;
    bool CDOn = false;
    DateTime StartDate;
    /// The earliest date while the countdown is off.
    DateTime EndDate;
    /// Empty until it has arrived.
    Sprite Image;
};
