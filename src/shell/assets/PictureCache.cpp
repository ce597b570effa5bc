/*
 * Answers from a map of pictures by path, or asks SpriteStorage and keeps what arrives.
 */
#include "shell/assets/PictureCache.h"

#include "backend/AWSController.h"
#include "shell/assets/SpriteStorage.h"

void PictureCache::Get(const std::string& path, Callback callback) {
    if (const auto cached = m_pictures.find(path); cached != m_pictures.end()) return callback(cached->second);

    const auto keep = [this, path, callback](const Sprite& picture) {
        // An empty picture is not kept, so the next request for that path tries again.
        if (picture) {
            picture.SetName(path);
            m_pictures.emplace(path, picture);
        }
        callback(picture);
    };
    SpriteStorage::Instance()->GetSprite(AWSController::slotsDataStorageEndpoint() + path, Guard(keep));
}
