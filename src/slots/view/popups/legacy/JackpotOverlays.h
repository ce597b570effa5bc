/*
 * Builds three jackpot announcements from one class template, where each passes itself as T and
 * supplies only a headline. OnCreate puts that text into the common layout.
 */
#pragma once

#include "services/help/RateOverlay.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces a jackpot. The three differ only in their headline.
template <class T>
class JackpotOverlay : public BaseGameBundleOverlay<T> {
public:
    // The same for all three, so the headline has to be set on the node.
    static constexpr const char* templateName = "JackpotFanfare";

    void jackpotshare() { RateOverlay::Schedule(); }

private:
    // The base depends on T, so its members are found only through this->.
    void OnCreate() override { this->GetNode().Set("headline", T::headline); }
    void FadeIn() override { this->CanvasGroup().SetAlpha(1); }

    Button shareButton{this, "shareButton", &JackpotOverlay::jackpotshare};
    Button closeButton{this, "closeButton", [this] { this->Close(); }};
};

struct MegaJackpotOverlay : JackpotOverlay<MegaJackpotOverlay> {
    static constexpr const char* headline = "MEGA JACKPOT!";
};

struct MajorJackpotOverlay : JackpotOverlay<MajorJackpotOverlay> {
    static constexpr const char* headline = "MAJOR JACKPOT!";
};

struct MinorJackpotOverlay : JackpotOverlay<MinorJackpotOverlay> {
    static constexpr const char* headline = "MINOR JACKPOT!";
};
