/*
 * Lays out runs of rich text once, in the constructor, and gives them back as outlines and
 * pictures to draw. All runs are joined into one text for Qt to break into lines, and a span
 * remembers which characters came from which run. `Pieces` later cuts each line along those spans,
 * so it can be asked again for another width or alignment without a new layout.
 */
#include "engine/quick/items/TextBlock.h"

#include "engine/quick/NodeRecord.h"

#include <QFontMetricsF>
#include <QRawFont>

namespace {

constexpr qreal spriteEms = 1.15;
constexpr qreal superscriptScale = 0.6;
/// The same for every font, so that a layout does not depend on which one a label uses.
constexpr qreal lineEms = 1.18;
// From the top of a line to its baseline, in ems.
constexpr qreal baselineEms = 0.94;
constexpr qreal capitalEms = 0.72;

QFont FontOf(const QString& family, qreal size) {
    QFont font(family);
    // Qt accepts only pixel sizes above zero, and whole ones.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextLayout::FormatRange FormatOf(QFont font, int start, int length, qreal extraWidth = 0) {
    if (extraWidth != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, extraWidth);
    QTextCharFormat format;
    format.setFont(font);
    return {start, length, format};
}

} // namespace

TextBlock::TextBlock(const std::vector<RichText::Run>& runs, const Settings& settings) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Run& run : runs) {
        const RichText::Style& style = run.style;
        // A size from a tag replaces the label's, and both factors then apply: 40 at a scale of
        // 0.5 and a shrink of 0.8 gives 16.
        const qreal size = (style.size > 0 ? style.size : settings.size) * style.scale * settings.shrink;
        // Only the glyphs get smaller. The span keeps the full size, from which the line height
        // and the raising are worked out.
        const qreal letterSize = style.superscript ? size * superscriptScale : size;
        const QFont font = FontOf(settings.family, letterSize);
        // A picture takes the place of a blank that is widened to hold it.
        const QString part =
            run.sprite.empty() ? ToQt(run.text).replace('\n', QChar::LineSeparator) : QChar(QChar::Nbsp);
        const auto start = static_cast<int>(text.size());
        const auto length = static_cast<int>(part.size());

        // A raised letter is spaced by its own ems, or it would stand apart from the digit that it follows.
        const qreal cell = run.sprite.empty() ? letterSize * style.monospace : size * spriteEms;
        // No cell means natural spacing, so one format serves the whole run. Otherwise each
        // character gets its own.
        if (cell == 0) formats.push_back(FormatOf(font, start, length));
        // Spacing widens each character to its cell on the right; its drawing moves right by half of that, so
        // that a narrow digit such as 1 stands in the middle of its cell and leaves no gap after it.
        std::vector<qreal> centring;
        for (int index = 0; cell > 0 && index < length; ++index) {
            // In a cell of 30, a digit with an advance of 16 gets 14 more and is drawn 7 to the
            // right.
            const qreal extra = cell - QFontMetricsF(font).horizontalAdvance(part[index]);
            formats.push_back(FormatOf(font, start + index, 1, extra));
            if (run.sprite.empty()) centring.push_back(extra / 2);
        }
        m_spans.push_back({start, length, size, run, std::move(centring)});
        text += part;
    }

    QTextOption option;
    option.setWrapMode(settings.wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    m_layout.setText(text);
    m_layout.setFont(FontOf(settings.family, settings.size * settings.shrink));
    m_layout.setFormats(formats);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);

    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        // Without a wrap width the line is made so wide that, in practice, only line separators
        // break it.
        line.setLineWidth(settings.wrapWidth > 0 ? settings.wrapWidth : 1e6);
        qreal size = 0;
        // The tallest span that touches the line sets its height.
        for (const Span& span : m_spans)
            if (span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart())
                size = std::max(size, span.size);
        // A line without characters, such as the one after a final line break, takes the label's
        // own size.
        if (size == 0) size = settings.size * settings.shrink;

        // Spacing widens only the gaps between lines, so the first line stays at the top.
        if (line.lineNumber() > 0) m_size.rheight() += size * lineEms * (settings.lineSpacing - 1);
        // Taking off the font's ascent puts the baseline at a fixed depth: 47 below the top of the
        // line for size 50.
        line.setPosition({0, m_size.height() + size * baselineEms - line.ascent()});
        m_size = {std::max(m_size.width(), line.naturalTextWidth()), m_size.height() + size * lineEms};
    }
    m_layout.endLayout();
}

TextBlock::Piece TextBlock::PieceOf(const Span& span, const QTextLine& line, int start, int length) const {
    const qreal left = line.cursorToX(start);
    const qreal width = line.cursorToX(start + length) - left;
    const qreal baseline = line.y() + line.ascent();
    Piece piece{.color = span.run.style.color,
                .rect = {left, baseline - span.size * capitalEms, width, span.size * capitalEms}};

    if (!span.run.sprite.empty()) {
        // Centred on the height of the capitals, so at size 40 a picture of 46 has its middle 14.4
        // above the baseline.
        const QPointF center(left + span.size * spriteEms / 2, piece.rect.center().y());
        piece.sprite = Sprite::Find("inline/" + span.run.sprite);
        piece.rect.setSize(QSizeF(1, 1) * span.size * spriteEms);
        piece.rect.moveCenter(center);
        return piece;
    }

    // Overlapping glyphs, or a descender that crosses the underline, would otherwise leave holes.
    piece.outline.setFillRule(Qt::WindingFill);
    const auto addGlyphs = [&](int from, int count, QPointF shift) {
        for (const QGlyphRun& run : line.glyphRuns(from, count)) {
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype index = 0; index < glyphs.size(); ++index)
                piece.outline.addPath(run.rawFont().pathForGlyph(glyphs[index]).translated(positions[index] + shift));
        }
    };
    if (span.centring.empty()) addGlyphs(start, length, {});
    // `centring` counts from the start of the span, while a piece on a wrapped line may begin
    // further in.
    for (int index = 0; !span.centring.empty() && index < length; ++index)
        addGlyphs(start + index, 1, {span.centring[start + index - span.start], 0});
    // Brings the tops level with full capitals: at size 50 the small ones are 21.6 high and rise
    // by 14.4 to 36. The underline is added afterwards and so is not raised.
    if (span.run.style.superscript) piece.outline.translate(0, -span.size * capitalEms * (1 - superscriptScale));
    if (span.run.style.underline) piece.outline.addRect(left, baseline + span.size * 0.1, width, span.size * 0.07);
    return piece;
}

std::vector<TextBlock::Piece> TextBlock::Pieces(qreal width, qreal alignment) const {
    std::vector<Piece> pieces;
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        const QTextLine line = m_layout.lineAt(index);
        // A line of 120 in a width of 200 moves by 40 when centred. One wider than `width` stays
        // at the left.
        const qreal shift = std::max(0.0, width - line.naturalTextWidth()) * alignment;
        for (const Span& span : m_spans) {
            // A span that wraps gives one piece for each line that it touches.
            const int start = std::max(span.start, line.textStart());
            const int end = std::min(span.start + span.length, line.textStart() + line.textLength());
            if (start >= end) continue;
            Piece& piece = pieces.emplace_back(PieceOf(span, line, start, end - start));
            piece.outline.translate(shift, 0);
            piece.rect.translate(shift, 0);
        }
    }
    return pieces;
}
