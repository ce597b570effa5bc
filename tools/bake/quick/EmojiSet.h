#pragma once

#include <QObject>
#include <QVariant>

#include <filesystem>

/// The installed emoji pictures. Drawings reach it as `emojiSet`.
class EmojiSet : public QObject {
    Q_OBJECT

public:
    explicit EmojiSet(const std::filesystem::path& sourceDirectory, QObject* parent = nullptr);

    /// The WebP file of an emoji; throws when the set lacks it.
    std::string Bytes(const QString& glyph) const;
    Q_INVOKABLE QVariant find(const QString& glyph) const;

private:
    std::filesystem::path m_directory;
};
