#include "engine/quick/items/Baked.h"

#include "engine/quick/items/LiftedItem.h"

#include <QQmlComponent>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureProvider>
#include <private/qrhi_p.h>
#include <private/qsgplaintexture_p.h>

namespace {

bool IsDrawnInSoftware() {
    return Surface::Window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QRhi* Rhi() {
    QQuickWindow& window = Surface::Window();
    return static_cast<QRhi*>(window.rendererInterface()->getResource(&window, QSGRendererInterface::RhiResource));
}

/// Made by QML, so that it has the context that a layer's effect is created in.
QQmlComponent& CopyComponent() {
    static QPointer<QQmlComponent> component;
    if (!component) {
        QQmlComponent maker(&Surface::Qml());
        maker.setData("import QtQml; import Brivana; Component { BakedCopy {} }", QUrl("qrc:/BakedCopy.qml"));
        component = qobject_cast<QQmlComponent*>(maker.create());
        component->setParent(&Surface::Qml());
    }
    return *component;
}

/// Brings the layer up to date before the frame is drawn, and copies it whenever it was drawn again.
class CopyNode : public QSGNode {
public:
    CopyNode() { setFlag(UsePreprocess); }

    void Show(QSGTextureProvider* provider, const QRectF& rect, bool smooth) {
        m_provider = provider;
        m_rect = rect;
        m_smooth = smooth;
        if (m_image) Place();
    }

    void preprocess() override {
        auto* layer = m_provider ? qobject_cast<QSGDynamicTexture*>(m_provider->texture()) : nullptr;
        if (!layer || !layer->updateTexture() || !layer->rhiTexture()) return;
        QRhiTexture* drawn = layer->rhiTexture();
        QQuickWindow& window = Surface::Window();
        QRhi* rhi = Rhi();
        auto* swapChain = static_cast<QRhiSwapChain*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::RhiSwapchainResource));
        if (!rhi || !swapChain) return;
        if (!m_image || m_image->texture()->textureSize() != drawn->pixelSize()) {
            QRhiTexture* made = rhi->newTexture(drawn->format(), drawn->pixelSize());
            made->create();
            auto* copy = new QSGPlainTexture;
            copy->setTexture(made);
            copy->setOwnsTexture(true);
            copy->setTextureSize(drawn->pixelSize());
            copy->setHasAlphaChannel(true);
            if (!m_image) {
                m_image = Surface::Window().createImageNode();
                m_image->setOwnsTexture(true);
                appendChildNode(m_image);
            }
            m_image->setTexture(copy);
            Place();
        }
        QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
        batch->copyTexture(m_image->texture()->rhiTexture(), drawn);
        swapChain->currentFrameCommandBuffer()->resourceUpdate(batch);
    }

private:
    void Place() {
        m_image->setRect(m_rect);
        m_image->setFiltering(m_smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    }

    QSGImageNode* m_image = nullptr;
    QPointer<QSGTextureProvider> m_provider;
    QRectF m_rect;
    bool m_smooth = false;
};

} // namespace

QObject* Baked::Layer() const {
    return qvariant_cast<QObject*>(property("layer"));
}

void Baked::componentComplete() {
    TickedItem::componentComplete();
    if (!IsDrawnInSoftware()) Layer()->setProperty("effect", QVariant::fromValue(&CopyComponent()));
    Layer()->setProperty("enabled", true);
    setOpacity(0.999); // At 1 the software renderer takes the texture for opaque.
    Tick(0);
}

void Baked::Tick(float) {
    // A lift draws its item into a texture of its own, and a layer within it would draw nothing there.
    const bool layered = !LiftedItem::IsWithinLift(this);
    if (Layer()->property("enabled").toBool() != layered) Layer()->setProperty("enabled", layered);
    if (!layered) return;
    // One texture pixel to a pixel of the window: drawn unfiltered, that is as sharp as it gets and costs least to
    // draw. Only a turned layer needs filtering.
    const QRectF onScreen = mapRectToScene(boundingRect());
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (onScreen.size() * ratio).toSize().expandedTo({1, 1});
    const bool upright = qAbs(mapToScene({width(), 0}).y() - mapToScene({0, 0}).y()) < 0.01;
    // The software renderer draws an unfiltered layer as opaque, and gains nothing by it.
    const bool smooth = !upright || IsDrawnInSoftware();
    if (Layer()->property("textureSize").toSize() != pixels) Layer()->setProperty("textureSize", pixels);
    if (Layer()->property("smooth").toBool() != smooth) Layer()->setProperty("smooth", smooth);
}

BakedCopy::BakedCopy(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BakedCopy::sourceChanged, this, [this] {
        update();
        // The layer's own smoothness says how the copy is to be drawn.
        if (auto* source = qobject_cast<QQuickItem*>(m_source))
            connect(source, &QQuickItem::smoothChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    });
}

QSGNode* BakedCopy::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    auto* source = qobject_cast<QQuickItem*>(m_source);
    QSGTextureProvider* provider = source ? source->textureProvider() : nullptr;
    if (!provider) {
        delete node;
        return nullptr;
    }
    auto* copy = node ? static_cast<CopyNode*>(node) : new CopyNode;
    copy->Show(provider, boundingRect(), source->smooth());
    return copy;
}

void BakedCopy::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}
