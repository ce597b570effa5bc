#pragma once

#include "engine/Node.h"

#include <optional>

/// What a player could see and tap now. Points are in the window's pixels, from the top left.
namespace Eyes {

struct Control {
    Node node;
    Vector2 point;
};

struct Aim {
    std::optional<Vector2> point;
    /// Why there is no point: "is covered by PromptOverlay".
    std::string obstacle;
    /// It is shown, and takes a press in a moment.
    bool settling = false;
};

std::vector<std::string> Screens();

/// A screen, or a panel of a class of its own that covers the whole window.
struct Layer {
    std::string name;
    /// Its screen's sorting order.
    int order = 0;
    bool screen = false;
    /// A tap at the middle of the window lands in it, and in nothing drawn over it.
    bool front = false;
    /// What it shows, the panels over it included.
    std::vector<std::string> texts;
};

/// What lies over what, bottom first: each shown screen, with the panels in it after it.
std::vector<Layer> Layers();
/// What a tap at the middle of the window would reach, or an empty node.
Node AtMiddle();
/// Of everything shown, whether or not a popup or a list's edge hides it.
std::vector<std::string> Texts();
/// Those of what a target names, as `AimAt` reads it, such as "TopBarHUD.m_coinsText".
std::vector<std::string> TextsOf(const std::string& target);
/// Only those that a tap would reach.
std::vector<Control> Controls();
/// 'PromptOverlay.okayButton "OK"'.
std::string Describe(const Node& control);
/// For the targets see `Pilot::Tap`.
Aim AimAt(const std::string& target);
/// Of the pixel at a world position.
Color ColorAt(Vector2 position);
/// PNG bytes.
std::string Screenshot();
/// "OpenGL", or "software" where no display was given.
std::string Renderer();

} // namespace Eyes
