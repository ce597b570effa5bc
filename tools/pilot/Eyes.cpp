/*
 * Walks the live item tree under Surface::World() and turns what is shown into names, texts and
 * points that a tap would reach. AimAt leads a written target through three stages: NodesNamed or
 * a caption finds candidates, the unusable ones drop out, and ReachablePoint hit-tests the rest.
 * The hit test asks ReceiverAt which pressable would get the press, so covering items count. No
 * item is kept from one call to the next, and AimAt may scroll lists, so points found earlier can
 * go stale.
 */
#include "tools/pilot/Eyes.h"

#include "core/Text.h"
#include "engine/Loop.h"
#include "engine/RichText.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/items/LabelItem.h"
#include "engine/quick/items/Pressable.h"
#include "engine/world/Camera.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <private/qquickflickable_p.h>

namespace {

// Visits a parent before its children and skips the whole subtree of a hidden item; a null root
// visits nothing. Transparent, covered or scrolled-out items still count as shown.
void ForEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    if (!root || !root->isVisible()) return;
    visit(root);
    for (QQuickItem* child : root->childItems())
        ForEachShown(child, visit);
}

std::vector<std::string> TextsIn(QQuickItem* root) {
    std::vector<std::string> texts;
    ForEachShown(root, [&texts](QQuickItem* item) {
        const bool typed = item->inherits("QQuickTextInput");
        if (!typed && !qobject_cast<LabelItem*>(item)) return;
        const std::string text = item->property("text").toString().toStdString();
        if (!text.empty()) texts.push_back(typed ? text : RichText::Readable(text));
    });
    return texts;
}

std::vector<std::string> CaptionsOf(QQuickItem* control) {
    std::vector<std::string> captions = TextsIn(control);
    const std::string caption = RichText::Readable(control->property("caption").toString().toStdString());
    if (!caption.empty()) captions.insert(captions.begin(), caption);
    return captions;
}

// Leaves out blockers but keeps disabled controls, which lets AimAt tell "is disabled" from "is
// not shown".
std::vector<Pressable*> ControlsIn(QQuickItem* root) {
    std::vector<Pressable*> controls;
    ForEachShown(root, [&controls](QQuickItem* item) {
        if (auto* control = qobject_cast<Pressable*>(item); control && !control->IsBlocker())
            controls.push_back(control);
    });
    return controls;
}

QQuickItem* ReceiverAt(QPointF point) {
    return Surface::Window().contentItem()->contains(point) ? Pressable::ReceiverAt(&Surface::World(), point) : nullptr;
}

/// The centre, or failing that a spot near an edge: a control that is partly hidden can still be tapped.
std::optional<Vector2> ReachablePoint(Pressable* control) {
    // Of a control 200 by 100 this tries (100, 50), (30, 50), (170, 50), then the same columns at
    // heights 15 and 85. A spot where a nested control takes the press does not count.
    for (const qreal down : {0.5, 0.15, 0.85}) {
        for (const qreal across : {0.5, 0.15, 0.85}) {
            const QPointF point = control->mapToScene({control->width() * across, control->height() * down});
            if (ReceiverAt(point) == control)
                return Vector2{static_cast<float>(point.x()), static_cast<float>(point.y())};
        }
    }
    return std::nullopt;
}

// Works outward from the innermost list and measures the item afresh in each view, since scrolling
// an inner list moves the item within the outer ones.
void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        auto* view = qobject_cast<QQuickFlickable*>(above);
        if (!view || !view->isInteractive()) continue;
        const QPointF center = item->mapToItem(view, item->boundingRect().center());
        if (view->contains(center)) continue;
        const QPointF offset = center - view->boundingRect().center();
        // Content smaller than the view gives a negative range; the floor of zero keeps the upper
        // bound from falling below the lower one, which std::clamp does not allow.
        const auto within = [](qreal wanted, qreal origin, qreal range) {
            return std::clamp(wanted, origin, origin + std::max(0.0, range));
        };
        // Centres the item as far as the content allows. In an unscrolled view 400 high, with
        // content 1000 high from origin 0, a centre at 700 lies 500 below the middle and gives
        // contentY 500; one at 950 asks for 750 and gets 600.
        view->setContentX(within(view->contentX() + offset.x(), view->originX(), view->contentWidth() - view->width()));
        view->setContentY(
            within(view->contentY() + offset.y(), view->originY(), view->contentHeight() - view->height()));
    }
}

/// "Class[1].field[2]", where all but the class may be left out.
std::vector<Node> NodesNamed(const std::string& target) {
    // A target with a space, as captions often have, does not match; it then yields no nodes, and
    // AimAt goes on to captions.
    static const QRegularExpression form(R"(^(\w+)(?:\[(\d+)\])?(?:\.(\w+)(?:\[(\d+)\])?)?$)");
    const auto match = form.match(ToQt(target));
    const std::string field = match.captured(3).toStdString();

    std::vector<Node> nodes;
    int index = 0;
    ForEachShown(&Surface::World(), [&](QQuickItem* item) {
        for (const Component* component :
             match.hasMatch() ? NodeOf(item).Components(false) : std::vector<Component*>()) {
            if (ToQt(component->ClassName()) != match.captured(1)) continue;
            // The index counts from zero over the shown components of the class, in tree order.
            // For "Row[1]" the first Row compares 0 and is skipped, the second compares 1 and is
            // taken.
            if (match.capturedLength(2) && index++ != match.captured(2).toInt()) continue;
            Node node = component->GetNode();
            if (!field.empty() && !node.Has(field)) continue;
            if (match.capturedLength(4)) {
                // A field that is no list, or too short a one, names no control: the tap fails as for any other.
                const auto list = node.Get<std::vector<Node>>(field);
                const size_t at = match.captured(4).toUInt();
                if (at >= list.size()) continue;
                node = list[at];
            } else if (!field.empty())
                node = node.Get<Node>(field);
            nodes.push_back(node);
        }
    });
    return nodes;
}

std::vector<Pressable*> ControlsNamed(const std::string& target) {
    std::vector<Pressable*> controls;
    for (const Node& node : NodesNamed(target))
        if (const auto inside = ControlsIn(ItemOf(node)); !inside.empty()) controls.push_back(inside.front());
    return controls;
}

std::vector<Pressable*> ControlsCaptioned(const std::string& caption) {
    std::vector<Pressable*> controls = ControlsIn(&Surface::World());
    // One of the control's texts has to equal the caption as a whole: "play now" finds a button
    // reading "Play" over "Now", while "play" does not.
    std::erase_if(controls, [&caption](Pressable* control) {
        return std::ranges::none_of(CaptionsOf(control), [&caption](const std::string& text) {
            return Text::EqualsIgnoringCase(Text::Replace(text, "\n", " "), caption);
        });
    });
    return controls;
}

std::string FieldHolding(QQuickItem* root, QQuickItem* item) {
    const QMetaObject* type = root->metaObject();
    // Starts at the most derived class and stops where QQuickItem's own properties begin, so that
    // `parent` and the like are not taken for fields.
    for (int index = type->propertyCount() - 1; index >= QQuickItem::staticMetaObject.propertyCount(); --index)
        if (type->property(index).read(root).value<QObject*>() == item)
            return std::string(".") + type->property(index).name();
    return {};
}

} // namespace

std::vector<std::string> Eyes::Screens() {
    std::vector<std::pair<int, std::string>> screens;
    ForEachShown(&Surface::World(), [&screens](QQuickItem* item) {
        if (const QVariant order = item->property("sortingOrder"); order.isValid())
            for (const Component* component : NodeOf(item).Components(false))
                screens.emplace_back(order.toInt(), component->ClassName());
    });
    std::ranges::stable_sort(screens, {}, [](const auto& screen) { return screen.first; });
    std::vector<std::string> names;
    names.reserve(screens.size());
    for (const auto& [order, name] : screens)
        names.push_back(name);
    return names;
}

std::vector<Eyes::Layer> Eyes::Layers() {
    const QRectF window = Surface::Window().contentItem()->boundingRect();
    QQuickItem* const middle = ReceiverAt(window.center());
    std::vector<std::pair<Layer, QQuickItem*>> layers;
    std::vector<std::pair<QQuickItem*, int>> screens;
    ForEachShown(&Surface::World(), [&](QQuickItem* item) {
        const QVariant order = item->property("sortingOrder");
        const bool screen = order.isValid();
        if (screen) screens.emplace_back(item, order.toInt());
        // Ancestors were added before their descendants, so the search from the back finds the
        // nearest enclosing screen; a screen finds itself.
        const auto within = std::ranges::find_if(screens.rbegin(), screens.rend(), [item](const auto& around) {
            return around.first == item || around.first->isAncestorOf(item);
        });
        if (within == screens.rend()) return;
        if (!screen && !item->mapRectToScene(item->boundingRect()).contains(window)) return;
        for (const Component* component : NodeOf(item).Components(false))
            layers.push_back({{component->ClassName(), within->second, screen, false, TextsIn(item)}, item});
    });
    std::ranges::stable_sort(layers, {}, [](const auto& layer) { return layer.first.order; });
    // The innermost one that holds what a tap there reaches.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // The stable sort kept parents before children of the same order, so from the top down the
        // first match is the innermost. Without a receiver in the middle, no layer is marked.
        if (!middle || (layer->second != middle && !layer->second->isAncestorOf(middle))) continue;
        for (auto same = layer; same != layers.rend() && same->second == layer->second; ++same)
            same->first.front = true;
        break;
    }
    std::vector<Layer> result;
    for (auto& [layer, item] : layers)
        result.push_back(std::move(layer));
    return result;
}

Node Eyes::AtMiddle() {
    return NodeOf(ReceiverAt(Surface::Window().contentItem()->boundingRect().center()));
}

std::vector<std::string> Eyes::Texts() {
    return TextsIn(&Surface::World());
}

std::vector<std::string> Eyes::TextsOf(const std::string& target) {
    std::vector<std::string> texts;
    for (const Node& node : NodesNamed(target))
        std::ranges::move(TextsIn(ItemOf(node)), std::back_inserter(texts));
    return texts;
}

std::vector<Eyes::Control> Eyes::Controls() {
    std::vector<Control> controls;
    for (Pressable* control : ControlsIn(&Surface::World()))
        if (const auto point = control->IsUsable() ? ReachablePoint(control) : std::nullopt)
            controls.push_back({NodeOf(control), *point});
    return controls;
}

std::string Eyes::Describe(const Node& control) {
    // AimAt compares against this very word, so the two have to change together.
    if (!control) return "nothing";
    const auto owner = control.GetComponentInParent<Component>();
    const auto captions = CaptionsOf(ItemOf(control));
    return (owner ? owner->ClassName() + FieldHolding(ItemOf(owner->GetNode()), ItemOf(control)) : "a control") +
           (captions.empty() ? "" : " \"" + captions.front() + "\"");
}

Eyes::Aim Eyes::AimAt(const std::string& target) {
    std::vector<Pressable*> candidates = ControlsNamed(target);
    if (candidates.empty()) candidates = ControlsCaptioned(target);
    if (candidates.empty()) return {.obstacle = "is not shown"};
    const bool settling = std::ranges::any_of(candidates, [](Pressable* control) { return !control->HasSettled(); });
    std::erase_if(candidates, [](Pressable* control) { return !control->IsUsable(); });
    if (candidates.empty())
        return {.obstacle = settling ? "has only just come into view" : "is disabled", .settling = settling};

    // Scrolling a list may destroy its rows.
    const QList<QPointer<Pressable>> usable(candidates.begin(), candidates.end());
    std::string cover;
    // The first pass moves nothing, so a candidate reachable as it stands wins over an earlier one
    // that needs scrolling. The second pass leaves lists scrolled even when it fails.
    for (const bool scrolling : {false, true}) {
        for (const QPointer<Pressable>& control : usable) {
            if (scrolling && control) ScrollIntoView(control);
            if (!control) continue;
            if (const auto point = ReachablePoint(control)) return {point};
            // Each candidate overwrites this, so the message names what covers the last one tried.
            // A centre outside the window has no receiver and comes out as "nothing".
            cover = Describe(NodeOf(ReceiverAt(control->mapToScene(control->boundingRect().center()))));
        }
    }
    return {.obstacle = cover == "nothing" ? "is off the screen" : "is covered by " + cover};
}

Color Eyes::ColorAt(Vector2 position) {
    const QImage screen = Surface::Grab();
    const Vector2 share = Camera::WorldToViewport(position);
    // Viewport shares have y upwards and image rows run down, hence 1 - y: in an image of 1280 by
    // 720 the shares (0.25, 0.75) give pixel (320, 180).
    const QColor color =
        screen.pixelColor(QPointF(share.x * screen.width(), (1 - share.y) * screen.height()).toPoint());
    return {color.redF(), color.greenF(), color.blueF()};
}

std::string Eyes::Screenshot() {
    QBuffer png;
    Surface::Grab().save(&png, "png", 80);
    return png.data().toStdString();
}

std::string Eyes::Renderer() {
    switch (Surface::Window().rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::OpenGL: return "OpenGL";
    case QSGRendererInterface::Software: return "software";
    default: return "other";
    }
}
