#pragma once

#include "engine/Sprite.h"

#include <QImage>

/// A picture stays encoded; its pixels are kept only while they are among the most recently used.
struct SpriteData {
    std::string name;
    /// A built-in picture has a path, any other its bytes.
    QString path;
    QByteArray bytes;
    QSize size;
    const quint64 id = NextId();

    QImage Pixels() const;

    static Sprite FromImage(const QImage& image);
    static void ForgetPixels();

private:
    static quint64 NextId();
};
