#pragma once

#include "engine/RichText.h"
#include "engine/Sprite.h"

#include <QPainterPath>
#include <QTextLayout>

/// A label's text laid out by Qt at one size, and its outlines.
class TextBlock {
public:
    struct Settings {
        QString family;
        qreal size = 0;
        /// Applies to sizes given by tags too.
        qreal shrink = 1;
        /// Lines break at this width; 0 for none.
        qreal wrapWidth = 0;
        qreal lineSpacing = 1;
    };

    struct Piece {
        QPainterPath outline;
        std::optional<Color> color;
        Sprite sprite;
        /// Where the picture goes, or the band that a gradient spans.
        QRectF rect;
    };

    TextBlock(const std::vector<RichText::Run>& runs, const Settings& settings);

    QSizeF Size() const { return m_size; }
    /// `alignment` places each line in `width`: 0 left, 0.5 centred, 1 right.
    std::vector<Piece> Pieces(qreal width, qreal alignment) const;

private:
    struct Span {
        int start;
        int length;
        qreal size;
        RichText::Run run;
        /// For monospaced text, how far each character is drawn right of where the layout puts it.
        std::vector<qreal> centring;
    };

    Piece PieceOf(const Span& span, const QTextLine& line, int start, int length) const;

    QTextLayout m_layout;
    std::vector<Span> m_spans;
    QSizeF m_size{0, 0};
};
