#pragma once

#include "core/Json.h"
#include "platform/AudioClip.h"
#include "shell/assets/SpriteAtlas.h"

/// An opened zip file of pictures, sounds and JSON; never code. Copies share it, and an empty one tests false.
/// An asset is found by its path whatever the extension, so its encoding is the baker's choice. A missing one is empty.
class AssetBundle {
public:
    /// Empty when the file is damaged, too large, or has a path that leads out of it.
    static AssetBundle Open(std::string_view archive);

    Sprite LoadSprite(const std::string& path) const;
    /// The pictures of that folder.
    SpriteAtlas LoadAtlas(const std::string& folder) const;
    AudioClip LoadClip(const std::string& path) const;
    Json LoadJson(const std::string& path) const;

    /// Lets go of this handle. What was loaded from the bundle lives on.
    void Unload() { m_files.reset(); }

    explicit operator bool() const { return m_files != nullptr; }

private:
    std::string_view Content(const std::string& path) const;

    /// By path, less the extension.
    std::shared_ptr<const std::map<std::string, std::string>> m_files;
};
