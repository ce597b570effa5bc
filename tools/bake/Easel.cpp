/*
 * Paints a recipe by instantiating a QML drawing in a headless engine window, grabbing its pixels
 * and encoding them as WebP; an emoji's file is passed through as it is. The constructor indexes
 * the QML files by name, and both halves of the class rely on that index. Ingredients gathers the
 * text a picture depends on without starting the engine, while Paint starts it at the first drawn
 * recipe and keeps it for later ones.
 */
#include "tools/bake/Easel.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/Diagnostics.h"
#include "engine/Template.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/Variants.h"
#include "engine/world/Scenes.h"
#include "tools/bake/quick/EmojiSet.h"

#include <QBuffer>
#include <QQmlContext>
#include <QRegularExpression>

namespace {

constexpr int webpQuality = 92;
constexpr int largestIcon = 400;

std::string Encode(const QImage& image) {
    QBuffer webp;
    if (!image.save(&webp, "webp", webpQuality)) throw std::runtime_error("WebP needs qt6-image-formats-plugins.");
    return webp.data().toStdString();
}

// Both grabs are brought to one pixel format, so that they can be compared as whole images.
QImage GrabOver(QColor background, QSize size) {
    Surface::Window().setColor(background);
    return Surface::GrabPainted().copy({{}, size}).convertToFormat(QImage::Format_RGB32);
}

/// A window has no alpha, but it follows from how a drawing differs over black and over white.
QImage GrabWithAlpha(QSize size) {
    // Where nothing shows through, both grabs are equal and the picture stays opaque, without an
    // alpha channel.
    QImage overBlack = GrabOver(Qt::black, size);
    const QImage overWhite = GrabOver(Qt::white, size);
    if (overBlack == overWhite) return overBlack;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb dark = overBlack.pixel(x, y);
            // Over black a channel is colour times alpha, and white adds 255 - alpha to it. A
            // green of 100 over black and 227 over white differs by 127, so alpha is 128. The
            // colours are already multiplied by alpha, and a premultiplied format needs them no
            // larger than it, hence each std::min.
            const int alpha = std::clamp(255 - (qGreen(overWhite.pixel(x, y)) - qGreen(dark)), 0, 255);
            image.setPixel(
                x, y,
                qRgba(std::min(qRed(dark), alpha), std::min(qGreen(dark), alpha), std::min(qBlue(dark), alpha), alpha));
        }
    }
    return image;
}

} // namespace

// Files are keyed by their stem, so "Hall.qml" is found as "Hall", and of two files with one stem
// the later visited wins.
Easel::Easel(std::filesystem::path sourceDirectory) : m_source(std::filesystem::absolute(sourceDirectory)) {
    for (const char* folder : {"src/ui", "assets/drawings"})
        for (const auto& file : std::filesystem::recursive_directory_iterator(m_source / folder))
            if (file.path().extension() == ".qml") m_qmlFiles[file.path().stem()] = file.path();
}

// Appends a type's source and then, depth first, that of the types it mentions. `seen` keeps types
// that refer to each other from recursing forever.
void Easel::AddSources(const std::string& type, std::set<std::string>& seen, std::string& text) const {
    if (!m_qmlFiles.contains(type) || !seen.insert(type).second) return;
    const std::string source = Files::Read(m_qmlFiles.at(type)).value_or("");
    text += source;
    // Matches a capitalised word before "{" or ".", or right before a closing quote, so types
    // named in strings count too. Words that are no QML file of ours are dropped by the lookup
    // above.
    static const QRegularExpression typeName(R"(\b[A-Z]\w+(?=\s*[{.]|"))");
    for (const auto& match : typeName.globalMatch(ToQt(source)))
        AddSources(match.captured().toStdString(), seen, text);
}

std::string Easel::Ingredients(const Json& recipe) const {
    std::string text = JsonText(recipe);
    std::set<std::string> seen;
    // Any text in the recipe may name a drawing.
    for (const std::string& word : Text::Split(JsonText(recipe), "\""))
        AddSources(word, seen, text);
    return text;
}

std::string Easel::Paint(const Json& recipe) {
    if (recipe.is_string()) return EmojiSet(m_source).Bytes(ToQt(recipe.get<std::string>()));

    if (!m_host) {
        // At this size a canvas unit is a pixel.
        m_host = std::make_unique<Host>(
            Host::Options{.headless = true, .virtualStart = DateTime(), .width = 2048, .height = 1536});
        Surface::Qml().rootContext()->setContextProperty("emojiSet", new EmojiSet(m_source, &Surface::Qml()));
    }

    const auto name = FromJson<std::string>(Member(recipe, "drawing"));
    const auto size = FromJson<std::vector<int>>(Member(recipe, "size"));
    // The upper bounds are the host's own window size, since nothing beyond the window can be
    // grabbed.
    if (!m_qmlFiles.contains(name) || size.size() != 2 || size[0] > 2048 || size[1] > 1536)
        throw std::runtime_error("A recipe needs a \"drawing\" of assets/drawings/ and a \"size\": " +
                                 JsonText(recipe));

    // The template keeps a pointer to this local component, so neither it nor the node may outlive
    // this call.
    QQmlComponent component(&Surface::Qml(), ToQt(m_qmlFiles[name].string()));
    Template drawing =
        Template(std::make_shared<TemplateData>(&component, name)).With("width", size[0]).With("height", size[1]);
    for (const auto& [property, value] : recipe.items())
        if (property != "drawing" && property != "size") drawing = drawing.With(property, value);

    // The step lets the new node be drawn before the grab. It is destroyed before faults are
    // checked, so that a faulty drawing is out of the scene even when this throws.
    const Node node = drawing.Instantiate(Scenes::Persistent());
    m_host->Step();
    const QImage image = GrabWithAlpha({size[0], size[1]});
    node.DestroyNow();
    m_host->Step();
    if (!Diagnostics::TakeFaults().empty()) throw std::runtime_error("This recipe has faults: " + JsonText(recipe));

    return Encode(image);
}

std::string Easel::Icon(const std::string& webp, bool isSwatch) {
    QImage image = QImage::fromData(QByteArrayView(webp.data(), std::ssize(webp)), "webp");
    // Cropping comes before scaling: a 1920 x 1080 swatch is cut to 1080 x 1080 from x = 420 and
    // then becomes 400 x 400. Uncropped it would become 400 x 225. Smaller pictures are not
    // enlarged.
    if (const int side = std::min(image.width(), image.height()); isSwatch)
        image = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    if (std::max(image.width(), image.height()) > largestIcon)
        image = image.scaled(largestIcon, largestIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Encode(image);
}
