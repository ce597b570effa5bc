#include "engine/quick/items/PaintedItem.h"

#include "engine/quick/Surface.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QThreadPool>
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

/// Textures painted on other threads for items that show nothing yet. Only `done` is touched by those threads.
struct Paintings {
    QThreadPool pool;
    QMutex mutex;
    QHash<QString, QImage> done;
    /// The items that asked for each texture still being painted.
    QHash<QString, QList<QPointer<PaintedItem>>> waiting;
    /// Painted and asked for, until the next drawing takes them.
    QHash<QString, QImage> ready;

    // More threads finish a new screen little sooner, but keep more memory and take cores from the drawing.
    Paintings() { pool.setMaxThreadCount(2); }
};

Paintings& Painting() {
    static Paintings paintings;
    return paintings;
}

/// The item whose textures are being asked for, unless they are to be painted at once.
PaintedItem* askingItem = nullptr;
/// How many of its textures are still being painted.
int stillPainting = 0;
int paintingAtOnce = 0;

/// What a drawing did not take was for an item that has changed or gone since it asked.
void ForgetUnclaimedAfterEachDrawing() {
    static QPointer<QQuickWindow> watched;
    if (watched == &Surface::Window()) return;
    watched = &Surface::Window();
    QObject::connect(watched, &QQuickWindow::afterSynchronizing, watched, [] { Painting().ready.clear(); });
}

/// On the main thread: hands what was painted to the items that wait for it.
void Deliver() {
    Paintings& paintings = Painting();
    QHash<QString, QImage> done;
    {
        const QMutexLocker locked(&paintings.mutex);
        done.swap(paintings.done);
    }
    for (auto painted = done.begin(); painted != done.end(); ++painted) {
        bool isWanted = false;
        for (const QPointer<PaintedItem>& item : paintings.waiting.take(painted.key()))
            if (item) {
                item->update();
                isWanted = true;
            }
        if (isWanted) paintings.ready.insert(painted.key(), painted.value());
    }
}

PaintedItem::Texture Upload(const QString& key, QImage image) {
    if (image.isNull()) return nullptr;
    QSGTexture* made = image.sizeInBytes() > uploadAtOnceBytes ? UploadedTexture(image) : nullptr;
    if (!made) made = Surface::Window().createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    const PaintedItem::Texture texture(made, [key](QSGTexture* unused) {
        textures.remove(key);
        delete unused;
    });
    textures[key] = texture;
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

PaintedItem::Texture PaintedItem::Painted(const QString& key) {
    if (Texture shared = textures.value(key).lock()) return shared;
    Paintings& paintings = Painting();
    return paintings.ready.contains(key) ? Upload(key, paintings.ready.take(key)) : nullptr;
}

PaintedItem::Texture PaintedItem::TextureFor(const QString& key, std::function<QImage()> paint) {
    if (Texture painted = Painted(key)) return painted;
    if (!askingItem) return Upload(key, paint());
    Paintings& paintings = Painting();

    ForgetUnclaimedAfterEachDrawing();
    ++stillPainting;
    auto& waiting = paintings.waiting[key];
    waiting.push_back(askingItem);
    if (waiting.size() == 1)
        paintings.pool.start([key, paint = std::move(paint)] {
            const QImage image = paint();
            {
                const QMutexLocker locked(&Painting().mutex);
                Painting().done.insert(key, image);
            }
            QMetaObject::invokeMethod(QCoreApplication::instance(), Deliver, Qt::QueuedConnection);
        });
    return nullptr;
}

bool PaintedItem::IsPainting() {
    return !Painting().waiting.isEmpty();
}

void PaintedItem::FinishPainting() {
    Painting().pool.waitForDone();
    Deliver();
}

PaintedItem::AtOnce::AtOnce() {
    ++paintingAtOnce;
}

PaintedItem::AtOnce::~AtOnce() {
    --paintingAtOnce;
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

QImage PaintedItem::BlankImage(QSizeF size, qreal rasterScale) {
    const qreal scale = std::min(rasterScale, longestSide / std::max(size.width(), size.height()));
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
    if (!isVisible() || size().isEmpty()) return ShowQuads(node, {});
    // One that changes again while it waits, as in an animation, is painted at once: it lags one frame at most.
    askingItem = paintingAtOnce > 0 || m_waiting ? nullptr : this;
    stillPainting = 0;
    const std::vector<Quad> quads = Quads();
    askingItem = nullptr;
    // What it shows stays until the new look is whole, rather than blinking.
    m_waiting = stillPainting > 0 && node && node->childCount() > 0;
    if (m_waiting) return node;
    return ShowQuads(node, quads);
}
