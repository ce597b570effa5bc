#pragma once

#include "core/DateTime.h"
#include "engine/Sprite.h"

#include <string>

/// A news page or banner that leads somewhere.
struct RedirectionNews {
    std::string name;
    /// The deep-link action.
    std::string redirection;
    std::string arg1;
    std::string arg2;
    std::string imageURL;
    /// Empty until its picture has arrived.
    Sprite image;
    DateTime startDate;
    DateTime endDate;
};
