/*
 * Keeps the frame clock: Advance counts a frame, sets both deltas and adds to the totals that the
 * other functions read, so a new scale takes effect from the next Advance.
 */
#include "engine/world/Time.h"

#include <algorithm>

namespace {

/// After a stall the game resumes where it was instead of leaping ahead.
constexpr double longestFrame = 1.0 / 3;

double delta = 0;
double unscaledDelta = 0;
double elapsed = 0;
double realElapsed = 0;
uint64_t frameCount = 0;
float scale = 1;

} // namespace

float Time::Delta() {
    return static_cast<float>(delta);
}

double Time::Elapsed() {
    return elapsed;
}

float Time::UnscaledDelta() {
    return static_cast<float>(unscaledDelta);
}

double Time::RealElapsed() {
    return realElapsed;
}

uint64_t Time::FrameCount() {
    return frameCount;
}

float Time::Scale() {
    return scale;
}

void Time::SetScale(float newScale) {
    scale = newScale;
}

void Time::Advance(double realSeconds) {
    ++frameCount;
    // The cap does not touch real time: a stall of 2 seconds at scale 0.5 adds 1/6 to elapsed but
    // 2 to realElapsed.
    unscaledDelta = std::min(realSeconds, longestFrame);
    delta = unscaledDelta * scale;
    elapsed += delta;
    realElapsed += realSeconds;
}
