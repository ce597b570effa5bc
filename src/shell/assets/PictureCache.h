#pragma once

#include "engine/Sprite.h"
#include "engine/Weak.h"

#include <functional>
#include <map>

/// Pictures of the public content storage, each downloaded once and named after its path.
class PictureCache : public Tracked {
public:
    using Callback = std::function<void(const Sprite& picture)>;

    /// Calls back at once with a picture that came before, and with an empty one when the download fails.
    void Get(const std::string& path, Callback callback);

private:
    std::map<std::string, Sprite> m_pictures;
};
