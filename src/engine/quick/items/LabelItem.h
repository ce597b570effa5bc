#pragma once

#include "engine/quick/items/PaintedItem.h"
#include "engine/quick/items/TextBlock.h"

/// Text with the game's own tags (see `RichText`), an outline and a shadow. It shrinks to fit the room it is given.
/// The text never reaches Qt's rich text, so it cannot load anything.
class LabelItem : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString family MEMBER m_family NOTIFY metricsChanged)
    Q_PROPERTY(qreal size MEMBER m_size NOTIFY metricsChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY metricsChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER m_lineSpacing NOTIFY metricsChanged)
    /// As for `Text`: Text.AlignLeft and so on. Centred both ways by default.
    Q_PROPERTY(int horizontalAlignment MEMBER m_horizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(int verticalAlignment MEMBER m_verticalAlignment NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// Multiplies the colour towards the foot of each line.
    Q_PROPERTY(QColor footTint MEMBER m_footTint NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_outlineColor NOTIFY lookChanged)
    /// These two are shares of the size.
    Q_PROPERTY(qreal outline MEMBER m_outline NOTIFY lookChanged)
    Q_PROPERTY(qreal drop MEMBER m_drop NOTIFY lookChanged)

public:
    explicit LabelItem(QQuickItem* parent = nullptr);

    QRectF PaintedRect() const override;

signals:
    void textChanged();
    void metricsChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    std::vector<Quad> Quads() override;

    void Measure();
    TextBlock::Settings SettingsAt(qreal shrink) const;
    qreal ShrinkToFit() const;

    /// What painting the outlines takes, apart from the item.
    struct Ink {
        QColor face;
        QColor footTint;
        QColor edge;
        QColor shade;
        qreal outline;
        qreal drop;

        /// `painter` draws on `image` in the item's units.
        void Paint(QImage& image, QPainter& painter, const std::vector<TextBlock::Piece>& pieces, qreal size) const;
    };

    QString m_text;
    QString m_family;
    qreal m_size = 40;
    bool m_wrap = false;
    qreal m_lineSpacing = 1;
    int m_horizontalAlignment = Qt::AlignHCenter;
    int m_verticalAlignment = Qt::AlignVCenter;
    QColor m_color = Qt::white;
    QColor m_footTint = Qt::white;
    QColor m_outlineColor = Qt::black;
    qreal m_outline = 0;
    qreal m_drop = 0;
    std::vector<RichText::Run> m_runs;
};
