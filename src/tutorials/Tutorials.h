#pragma once

#include <vector>

#include "core/Geometry.h"

class Node;

namespace Tutorials {

bool IsAnyRunning();
/// One of those that talk about a sample toast, and take it down themselves.
bool IsHoldingToast();
/// A slot machine is being opened: its loading screen is up.
bool IsMachineLoading();
/// A slot machine is open and set up.
bool IsMachineReady();
/// Scrolls every list that holds the node until the node's centre is in view.
void ScrollIntoView(const Node& node);
/// The window, in world units.
Rect Window();
/// The smallest rectangle around all of the nodes, of which there is at least one.
Rect Around(const std::vector<Node>& nodes);
/// Those of the nodes that are shown and that the window shows whole.
std::vector<Node> WhollyInView(const std::vector<Node>& nodes);
/// The band across the window below all of the nodes: where a box that speaks of a row of cards leaves them whole.
Rect RoomBelow(const std::vector<Node>& nodes);
/// The band across the window above all of the nodes.
Rect RoomAbove(const std::vector<Node>& nodes);
/// Stores every done flag, as on a device that has been through them all.
void MarkAllDone();

} // namespace Tutorials
