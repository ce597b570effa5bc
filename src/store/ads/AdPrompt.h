#pragma once

#include "store/ads/AdWidget.h"

/// Remembers how the last video ended, and tells the player of a failure.
class AdPrompt : public AdWidget {
public:
    bool CheckIfCanShowAd();

    bool adSuccess = false;

private:
    void AdSuccess() override { adSuccess = true; }
    void AdFail() override;
};
