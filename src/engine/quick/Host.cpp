#include "engine/Host.h"

#include "engine/Diagnostics.h"
#include "engine/Loop.h"
#include "engine/quick/ApplicationState.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/Variants.h"
#include "engine/quick/items/Items.h"
#include "engine/quick/items/LiftedItem.h"
#include "engine/quick/items/PaintedItem.h"
#include "engine/world/Clock.h"
#include "engine/world/Random.h"
#include "engine/world/Scenes.h"
#include "engine/world/Time.h"

#include <QAnimationDriver>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlIncubationController>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <malloc.h>
#include <unistd.h>

namespace {

constexpr QSizeF referenceCanvas(2048, 1536);
constexpr qreal matchHeight = 0.75;
constexpr double virtualFrame = 1.0 / 60;
/// What prepared copies may take of each frame, so that the loading screen that waits for them stays smooth.
constexpr int preparingMilliseconds = 8;

/// Makes QML's own animations follow the engine's frames, real or virtual.
class FrameDriver : public QAnimationDriver {
public:
    FrameDriver() {
        install();
        // With only pauses running, Qt would go back to the wall clock.
        m_endless.setStartValue(0);
        m_endless.setEndValue(1);
        m_endless.setLoopCount(-1);
        m_endless.start();
    }

    qint64 elapsed() const override { return std::llround((Time::RealElapsed() - m_startedAt) * 1000); }

private:
    void start() override {
        m_startedAt = Time::RealElapsed();
        QAnimationDriver::start();
    }

    QVariantAnimation m_endless;
    double m_startedAt = 0;
};

class GameWindow : public QQuickWindow {
public:
    QQuickItem* world = new QQuickItem(contentItem());

    void FitWorld() {
        const qreal scale = std::pow(width() / referenceCanvas.width(), 1 - matchHeight) *
                            std::pow(height() / referenceCanvas.height(), matchHeight);
        contentItem()->setSize(size());
        world->setTransformOrigin(QQuickItem::TopLeft);
        world->setScale(scale);
        world->setSize(QSizeF(size()) / scale);
        ForEachItem(world, [](QQuickItem* item) {
            if (qobject_cast<PaintedItem*>(item)) item->update();
        });
    }

private:
    bool event(QEvent* event) override {
        const bool handled = QQuickWindow::event(event);
        ApplicationState& state = ApplicationState::Get();
        switch (event->type()) {
        case QEvent::Resize: FitWorld(); break;
        case QEvent::Close: Application::Quit(); break;
        case QEvent::KeyPress: OnKey(*static_cast<QKeyEvent*>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            state.touchCount = static_cast<int>(static_cast<QTouchEvent*>(event)->pointCount());
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: state.touchCount = 0; break;
        default: break;
        }
        return handled;
    }

    static void OnKey(const QKeyEvent& event) {
        if (event.isAutoRepeat()) return;
        auto& keys = ApplicationState::Get().keysWaiting;
        if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) keys.insert(Key::Back);
        if (event.key() == Qt::Key_R) keys.insert(Key::R);
    }
};

GameWindow* window = nullptr;
QQmlEngine* qml = nullptr;
std::vector<TickedItem*> tickedItems;

/// Warnings about templates are our faults. Those about the machine, such as a missing sound card, are not.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The web engine's module complains of its own types as it loads.
    if (message.startsWith("QWebEngine") && message.contains("as a QML type")) return;
    const bool aboutTemplates = message.contains(".qml") || message.contains("QML ") || message.startsWith("QQuick") ||
                                QByteArray(context.category).startsWith("qt.qml");
    if (aboutTemplates && type != QtDebugMsg && type != QtInfoMsg)
        Diagnostics::Report(message.toStdString());
    else if (!message.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

/// Pictures, and the textures drawn from them, are large and come and go with the screens. glibc raises its threshold
/// for giving a block a mapping of its own each time such a block is freed, so that later ones land in the heap, which
/// keeps the space that they leave: some 40 MB after a few screens. At a fixed threshold each one goes back when freed.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void PrepareEnvironment(const Host::Options& options) {
    ReturnLargeBlocks();
    if (options.headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // It refuses to run as root otherwise.
    qputenv("QSG_RENDER_LOOP", "basic");                             // Everything, drawing too, on the main thread.
    // Nearly all that the game draws is blended, which a depth buffer cannot spare. Without a GPU, testing and writing
    // one costs more than it saves: some 7% of a frame.
    qputenv("QSG_NO_DEPTH_BUFFER", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // The web view needs it.
    QCoreApplication::setApplicationName("brivana-casino");
    qInstallMessageHandler(OnQtMessage);
}

/// Qt 6.4 does not arrange a nested layout again when its content changes but its size does not.
void CollectNestedLayouts(QQuickItem* item, QList<QPointer<QQuickItem>>& nested) {
    if (!item->inherits("QQuickLayout")) return;
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickLayout")) nested.push_back(child);
        CollectNestedLayouts(child, nested);
    }
}

void LoadResources() {
    const QString templates = QCoreApplication::applicationDirPath() + "/templates.rcc";
    if (!QResource::registerResource(templates)) Diagnostics::Report("templates.rcc is missing. Run ./run build.");
    for (QDirIterator fonts(ToQt((Application::AssetDirectory() / "fonts").string()), QDir::Files); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    RegisterItems();
}

} // namespace

struct Host::State {
    int argumentCount = 1;
    char programName[8] = "brivana";
    char* arguments[2] = {programName, nullptr};
    QGuiApplication application{argumentCount, arguments};
    FrameDriver driver;
    /// Builds prepared copies between frames. The engine keeps a pointer to it until the end.
    QQmlIncubationController incubation;
    QQmlEngine qml;
    GameWindow window;
    QElapsedTimer sinceLastFrame;

    /// Gives prepared copies their share of the frame; on the virtual clock all that they need, so that what a frame
    /// holds never hangs on the machine's speed.
    void Prepare() {
        if (incubation.incubatingObjectCount() == 0) return;
        std::atomic<bool> unbounded = true;
        if (Clock::IsVirtual())
            incubation.incubateWhile(&unbounded);
        else
            incubation.incubateFor(preparingMilliseconds);
    }

    /// Handles events until the next frame is due, and tells how long the last one took.
    double AwaitFrame() {
        const qreal refreshRate = std::clamp(window.screen()->refreshRate(), 30.0, 144.0);
        QEventLoop waiting;
        QTimer::singleShot(std::max(0, static_cast<int>(1000 / refreshRate - sinceLastFrame.elapsed())),
                           Qt::PreciseTimer, &waiting, &QEventLoop::quit);
        waiting.exec();
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        return seconds;
    }
};

Host::Host(const Options& options) {
    PrepareEnvironment(options);
    m_state = std::make_unique<State>();
    window = &m_state->window;
    qml = &m_state->qml;
    qml->setIncubationController(&m_state->incubation);

    ApplicationState::Get().dataDirectory = options.dataDirectory;
    if (options.dataDirectory.empty())
        ApplicationState::Get().dataDirectory =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    if (options.virtualStart) Clock::SetVirtual(*options.virtualStart);
    if (options.seed) Random::Seed(*options.seed);

    LoadResources();
    qml->addImportPath("qrc:/qml");
    window->setTitle("Brivana Casino");
    window->setColor(Qt::black);
    window->setMinimumSize({320, 240});
    window->resize(options.width, options.height);
    window->FitWorld();
    Scenes::SetWorld(NodeOf(window->world));

    if (!options.headless) {
        window->show();
        QObject::connect(window, &QWindow::visibilityChanged, [](QWindow::Visibility visibility) {
            if (!Application::IsQuitting())
                Application::SetFocus(visibility != QWindow::Minimized && visibility != QWindow::Hidden);
        });
    }
    m_state->sinceLastFrame.start();
}

Host::~Host() {
    ShutDown();
}

void Host::ShutDown() {
    if (Application::HasShutDown()) return;
    Application::Quit();
    Loop::BroadcastQuit();
    DropPreparedCopies();
    QThreadPool::globalInstance()->waitForDone();
    PaintedItem::FinishPainting();
    ApplicationState::Get().hasShutDown = true;
    Scenes::SetWorld({});
    Loop::FreeRetired();
    DeleteDestroyedItems();
}

void Host::Step() {
    if (Clock::IsVirtual()) QCoreApplication::processEvents();
    const double seconds = Clock::IsVirtual() ? virtualFrame : m_state->AwaitFrame();
    ApplicationState::Get().BeginFrame();
    Loop::Frame(seconds);
    TickedItem::TickAll(Time::Delta());
    m_state->Prepare();
    m_state->driver.advance();
    DeleteDestroyedItems();
    Surface::Polish();
    LiftedItem::FollowAll();
}

void Host::Run() {
    while (!Application::IsQuitting())
        Step();
}

QQuickWindow& Surface::Window() {
    return *window;
}

QQmlEngine& Surface::Qml() {
    return *qml;
}

QQuickItem& Surface::World() {
    return *window->world;
}

qreal Surface::RasterScale() {
    // Small windows are oversampled: an item rarely sits on a whole pixel, and would look soft.
    const qreal scale = World().scale() * window->effectiveDevicePixelRatio();
    return std::max(scale, std::min(1.0, scale * 1.5));
}

void Surface::Polish() {
    static bool polishing = false;
    if (std::exchange(polishing, true)) return;
    QQuickWindowPrivate& windowState = *QQuickWindowPrivate::get(window);
    QList<QPointer<QQuickItem>> nested;
    for (QQuickItem* item : std::as_const(windowState.itemsToPolish))
        CollectNestedLayouts(item, nested);
    windowState.polishItems();
    for (const QPointer<QQuickItem>& layout : nested)
        if (layout) layout->polish();
    windowState.polishItems();
    polishing = false;
}

QImage Surface::GrabPainted() {
    PaintedItem::FinishPainting();
    const PaintedItem::AtOnce whole;
    return window->grabWindow();
}

QImage Surface::Grab() {
    PaintedItem::FinishPainting();
    const PaintedItem::AtOnce whole;
    // A lifted copy is filled by one drawing and shown by the next.
    window->grabWindow();
    // The software renderer misplaces an item that has just been dropped, until it walks the tree again.
    QQuickItemPrivate::get(&World())->dirty(QQuickItemPrivate::Transform);
    return window->grabWindow();
}

TickedItem::TickedItem(QQuickItem* parent) : QQuickItem(parent) {
    tickedItems.push_back(this);
}

TickedItem::~TickedItem() {
    *std::ranges::find(tickedItems, this) = nullptr;
}

void TickedItem::TickAll(float seconds) {
    for (size_t index = 0, count = tickedItems.size(); index < count; ++index)
        if (TickedItem* item = tickedItems[index]; item && item->isVisible()) item->Tick(seconds);
    std::erase(tickedItems, nullptr);
}
