/*
 * Unpacks an archive into a map held in memory, then decodes assets from it on request. Open makes
 * no handle until every path has passed its check, so one bad entry yields an empty bundle rather
 * than a partial one. The single-asset loaders go through Content, while LoadAtlas walks the map
 * itself.
 */
#include "shell/assets/AssetBundle.h"

#include "core/Text.h"
#include "platform/Zip.h"

#include <filesystem>

namespace {

// 256 MiB, or 268,435,456 bytes.
constexpr size_t mostUnpackedBytes = 256 << 20;

// Two dots are refused anywhere, even in a..b.png.
bool StaysInside(const std::string& path) {
    return !path.starts_with('/') && !Text::Contains(path, "..") && path.find_first_of("\\:") == std::string::npos;
}

std::string WithoutExtension(std::filesystem::path path) {
    return path.replace_extension();
}

std::string NameOf(const std::filesystem::path& path) {
    return path.stem();
}

} // namespace

AssetBundle AssetBundle::Open(std::string_view archive) {
    auto entries = Zip::Read(archive, mostUnpackedBytes);
    if (!entries) return {};
    Zip::Entries files;
    for (auto& [path, content] : *entries) {
        if (!StaysInside(path)) return {};
        // Entries that differ only in extension share a key, and the last one wins.
        files[WithoutExtension(path)] = std::move(content);
    }
    AssetBundle bundle;
    bundle.m_files = std::make_shared<Zip::Entries>(std::move(files));
    return bundle;
}

std::string_view AssetBundle::Content(const std::string& path) const {
    if (!m_files) return {};
    const auto file = m_files->find(WithoutExtension(path));
    // The view points into the shared map, so it holds only while some handle keeps that map.
    return file == m_files->end() ? std::string_view() : file->second;
}

Sprite AssetBundle::LoadSprite(const std::string& path) const {
    return Sprite::Decode(Content(path), NameOf(path));
}

SpriteAtlas AssetBundle::LoadAtlas(const std::string& folder) const {
    SpriteAtlas atlas;
    if (!m_files) return atlas;
    // The slash keeps Level9 from matching Level90, but deeper folders match too.
    for (const auto& [path, content] : *m_files)
        if (path.starts_with(folder + "/")) atlas.Add(Sprite::Decode(content, NameOf(path)));
    return atlas;
}

AudioClip AssetBundle::LoadClip(const std::string& path) const {
    return AudioClip::Decode(Content(path), NameOf(path));
}

Json AssetBundle::LoadJson(const std::string& path) const {
    return ParseJson(Content(path));
}
