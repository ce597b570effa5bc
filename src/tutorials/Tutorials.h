#pragma once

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
/// Stores every done flag, as on a device that has been through them all.
void MarkAllDone();

} // namespace Tutorials
