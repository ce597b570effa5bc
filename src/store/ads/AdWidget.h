#pragma once

#include "engine/Widgets.h"

/// A button that plays a video for the mystery gift.
class AdWidget : public Component {
public:
    /// The button stays off when there is no video.
    void WatchAd();

protected:
    static bool IsAdAvailable();
    virtual void AdSuccess() = 0;
    virtual void AdFail() = 0;

    Button m_adBtn{this, "m_adBtn", &AdWidget::WatchAd};
};
