/*
 * Opens the loading overlay with a routine that ends once no RetrySpinner holds the shared flag
 * any more.
 */
#include "backend/gateway/RetrySpinner.h"

#include "shell/loading/LoadingIndicatorOverlay.h"

namespace {

Routine UntilReleased(std::weak_ptr<bool> held) {
    // The pointer is weak because a shared one would keep the flag alive, and the spinner up, for
    // ever.
    co_await Until([held] { return held.expired(); });
}

} // namespace

void RetrySpinner::Show() const {
    if (LoadingIndicatorOverlay::IsShown() && !LoadingIndicatorOverlay::Exist()->IsClosing()) return;
    LoadingIndicatorOverlay::Instance()->OpenWithAction(UntilReleased(m_held));
}
