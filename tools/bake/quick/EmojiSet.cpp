/*
 * Finds an emoji's WebP file by its code points in hexadecimal, either as raw bytes or as a sprite
 * for QML.
 */
#include "tools/bake/quick/EmojiSet.h"

#include "core/Files.h"
#include "core/Text.h"
#include "engine/Diagnostics.h"
#include "engine/quick/Variants.h"

#include <fmt/format.h>

EmojiSet::EmojiSet(const std::filesystem::path& sourceDirectory, QObject* parent)
    : QObject(parent), m_directory(sourceDirectory / "node_modules/@lobehub/fluent-emoji-3d/assets") {}

std::string EmojiSet::Bytes(const QString& glyph) const {
    std::vector<std::string> codes;
    for (const uint code : glyph.toUcs4())
        codes.push_back(fmt::format("{:04x}", code));
    // Editors add and drop the variation selector freely.
    const std::string name = Text::Join(codes, "-");
    // "💎" is looked for as "1f48e", then "1f48e-fe0f". A glyph typed as "2764-fe0f" is also tried
    // as "2764".
    for (const std::string& candidate : {name, name + "-fe0f", Text::Replace(name, "-fe0f", "")})
        if (auto bytes = Files::Read(m_directory / (candidate + ".webp"))) return *bytes;
    throw std::runtime_error("The emoji set has no " + glyph.toStdString() + " (" + name + ").");
}

QVariant EmojiSet::find(const QString& glyph) const {
    Sprite sprite;
    // The sprite stays a default one unless both reading and decoding succeed.
    Diagnostics::Contain([&] { sprite = Sprite::Decode(Bytes(glyph)); });
    return QVariant::fromValue(sprite);
}
