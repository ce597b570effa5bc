#pragma once

#include <memory>

/// Keeps the loading spinner up from `Show` until this object goes. The retry itself stays with its own routine, so
/// it neither ends with the spinner's scene nor outlives whoever waits for it.
class RetrySpinner {
public:
    /// Leaves alone a spinner that someone else is showing.
    void Show() const;

private:
    std::shared_ptr<bool> m_held = std::make_shared<bool>();
};
