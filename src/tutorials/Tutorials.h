#pragma once

namespace Tutorials {

bool IsAnyRunning();
/// One of those that talk about a sample toast, and take it down themselves.
bool IsHoldingToast();
/// A slot machine is being opened: its loading screen is up.
bool IsMachineLoading();
/// A slot machine is open and set up.
bool IsMachineReady();
/// Stores every done flag, as on a device that has been through them all.
void MarkAllDone();

} // namespace Tutorials
