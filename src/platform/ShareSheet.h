#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <string>

/// The system's sheet for handing something to another app.
class ShareSheet {
public:
    enum class Result { Unknown, Shared, NotShared };

    struct Content {
        std::string subject;
        std::string text;
        std::string url;
        std::string title;
        /// Attached as a file of that name, unless it is empty.
        Sprite picture;
        std::string fileName;
    };

    /// `target` names the app that the player chose.
    using Callback = std::function<void(Result result, const std::string& target)>;

    virtual ~ShareSheet() = default;

    /// Calls back in a later frame: guard the callback.
    virtual void Share(const Content& content, Callback callback) = 0;
};
