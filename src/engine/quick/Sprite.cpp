/*
 * Keeps pictures encoded and decodes them on demand. `Find` looks for a built-in file by name and
 * `Decode` takes bytes; both read only the format's size information, and `SpriteData::Pixels`
 * does the decoding later. Small results go into a cache that the painting threads share under a
 * mutex, keyed by the id of each `SpriteData`.
 */
#include "core/Text.h"
#include "engine/Diagnostics.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/SpriteData.h"
#include "engine/world/Application.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QMutex>

namespace {

// The pixels only spare a decode when one picture is drawn at several sizes or tints, as icons are. A texture keeps
// its own copy, so a large picture, a backdrop, would be held twice for nothing: it is decoded again when needed.
constexpr qsizetype pixelCacheBytes = 8 << 20;
// Pixels take 4 bytes each, so 512 by 512 just fits: 512 * 512 * 4 = 1048576.
constexpr qsizetype largestCached = 1 << 20;
constexpr int longestSide = 8192;

QCache<quint64, QImage> pixelCache(pixelCacheBytes);
/// Textures are painted on several threads.
QMutex pixelCacheMutex;

} // namespace

quint64 SpriteData::NextId() {
    // Ids are not reused, so pixels left in the cache by a deleted picture cannot turn up for
    // another.
    static quint64 last = 0;
    return ++last;
}

QImage SpriteData::Pixels() const {
    {
        const QMutexLocker locked(&pixelCacheMutex);
        // Returns a `QImage` that shares the data, so it stays valid if the cache drops its entry.
        if (const QImage* cached = pixelCache.object(id)) return *cached;
    }
    // Decoded without the lock, so that other threads need not wait. If two decode the same
    // picture, the later insert replaces the earlier.
    QImage image = path.isEmpty() ? QImage::fromData(bytes) : QImage(path);
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    else
        image.convertTo(QImage::Format_RGB32);
    const QMutexLocker locked(&pixelCacheMutex);
    // The cache owns the new image and counts its bytes as the cost.
    if (image.sizeInBytes() <= largestCached) pixelCache.insert(id, new QImage(image), image.sizeInBytes());
    return image;
}

Sprite SpriteData::FromImage(const QImage& image) {
    QBuffer png;
    image.save(&png, "png");
    // A picture that cannot be saved, or has a side over `longestSide`, comes back as an empty
    // sprite.
    return Sprite::Decode(png.data().toStdString());
}

void SpriteData::ForgetPixels() {
    const QMutexLocker locked(&pixelCacheMutex);
    pixelCache.clear();
}

Sprite Sprite::Find(const std::string& name) {
    static std::map<std::string, Sprite> builtIn;
    // Only hits are remembered, so a missing name is looked up on disk each time.
    if (const auto known = builtIn.find(name); known != builtIn.end()) return known->second;
    // Such names could lead out of the pictures directory; with `/`, an absolute right side
    // replaces the left.
    if (Text::Contains(name, "..") || name.starts_with('/')) return {};

    const QString path = ToQt((Application::AssetDirectory() / "pictures" / (name + ".webp")).string());
    const QSize size = QImageReader(path, "webp").size();
    if (size.isEmpty()) return {};
    return builtIn[name] = Sprite(std::make_shared<SpriteData>(name, path, QByteArray(), size));
}

Sprite Sprite::Named(const std::string& name) {
    const Sprite sprite = Find(name);
    if (!sprite) Diagnostics::Report("There is no picture \"" + name + "\". Give it a recipe in assets/pictures/.");
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    // A copy, because the sprite keeps the bytes longer than the caller's view may last.
    QByteArray encoded(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&encoded);
    QImageReader reader(&buffer);
    if (!QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format())) return {};
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestSide) return {};
    return Sprite(std::make_shared<SpriteData>(std::move(name), QString(), encoded, size));
}

std::string Sprite::Name() const {
    return m_data ? m_data->name : "";
}

void Sprite::SetName(std::string name) const {
    // Copies of a sprite share this data, so they are all renamed, while `Find` still knows a
    // built-in one by its old name.
    if (m_data) m_data->name = std::move(name);
}

Vector2 Sprite::Size() const {
    const QSize size = m_data ? m_data->size : QSize(0, 0);
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

std::string Sprite::EncodePng() const {
    QBuffer png;
    if (m_data) m_data->Pixels().save(&png, "png");
    return png.data().toStdString();
}
