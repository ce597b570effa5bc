#include "engine/quick/items/PaintedItem.h"

#include "engine/quick/Surface.h"

#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QtMath>
#include <private/qrhi_p.h>

namespace {

constexpr int longestSide = 4096;

QHash<QString, std::weak_ptr<QSGTexture>> textures;

/// Above this a picture is sent to the graphics memory as it is made.
constexpr qsizetype uploadAtOnceBytes = 1 << 20;

/// The scene graph sends a new texture's image at the end of the frame and lets it go after that, so a screen that
/// opens holds every new picture twice for a frame. A large one is sent at once, and `image` is let go.
QSGTexture* UploadedTexture(QImage& image) {
    QQuickWindow& window = Surface::Window();
    QSGRendererInterface* renderer = window.rendererInterface();
    auto* rhi = static_cast<QRhi*>(renderer->getResource(&window, QSGRendererInterface::RhiResource));
    auto* swapChain =
        static_cast<QRhiSwapChain*>(renderer->getResource(&window, QSGRendererInterface::RhiSwapchainResource));
    if (!rhi || !swapChain || !rhi->isRecordingFrame() || rhi->backend() != QRhi::OpenGLES2) return nullptr;
    QSGTexture* texture = window.createTextureFromImage(std::exchange(image, {}));
    QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
    texture->commitTextureOperations(rhi, batch);
    swapChain->currentFrameCommandBuffer()->resourceUpdate(batch);
    // With OpenGL this carries out what the frame has recorded so far, and so the copy, at once.
    rhi->finish();
    return texture;
}

/// Keeps alive the texture that its image node only points at.
struct QuadNode : QSGNode {
    QSGImageNode* image = Surface::Window().createImageNode();
    PaintedItem::Texture texture;

    void Show(const PaintedItem::Quad& quad) {
        const QSizeF size = quad.texture->textureSize();
        if (texture != quad.texture) image->setTexture(quad.texture.get());
        texture = quad.texture;
        image->setFiltering(quad.unfiltered ? QSGTexture::Nearest : QSGTexture::Linear);
        image->setRect(quad.target);
        image->setSourceRect(QTransform::fromScale(size.width(), size.height()).mapRect(quad.source));
        if (!image->parent()) appendChildNode(image);
    }

    ~QuadNode() override { delete image; }
};

} // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PaintedItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

PaintedItem::Texture PaintedItem::TextureFor(const QString& key, const std::function<QImage()>& paint) {
    if (Texture shared = textures.value(key).lock()) return shared;
    QImage image = paint();
    if (image.isNull()) return nullptr;
    QSGTexture* made = image.sizeInBytes() > uploadAtOnceBytes ? UploadedTexture(image) : nullptr;
    if (!made) made = Surface::Window().createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    const Texture texture(made, [key](QSGTexture* unused) {
        textures.remove(key);
        delete unused;
    });
    textures[key] = texture;
    return texture;
}

QSGNode* PaintedItem::ShowQuads(QSGNode* node, const std::vector<Quad>& quads) {
    if (!node) node = new QSGNode;
    QSGNode* child = node->firstChild();
    for (const Quad& quad : quads) {
        if (!quad.texture || quad.target.isEmpty()) continue;
        if (!child) node->appendChildNode(child = new QuadNode);
        static_cast<QuadNode*>(child)->Show(quad);
        child = child->nextSibling();
    }
    while (child)
        delete std::exchange(child, child->nextSibling());
    return node;
}

QImage PaintedItem::BlankImage(QSizeF size) {
    const qreal scale = std::min(Surface::RasterScale(), longestSide / std::max(size.width(), size.height()));
    QImage image(qCeil(size.width() * scale), qCeil(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QColor PaintedItem::Multiply(QColor left, QColor right) {
    return QColor::fromRgbF(left.redF() * right.redF(), left.greenF() * right.greenF(), left.blueF() * right.blueF(),
                            left.alphaF() * right.alphaF());
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    return ShowQuads(node, isVisible() && !size().isEmpty() ? Quads() : std::vector<Quad>());
}
