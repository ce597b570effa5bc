#pragma once

namespace Tutorials {

bool IsAnyRunning();
/// One of those that talk about a sample toast, and take it down themselves.
bool IsHoldingToast();

} // namespace Tutorials
