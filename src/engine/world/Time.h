#pragma once

#include <cstdint>

/// Frame time, in seconds. For dates see `Clock`.
namespace Time {

inline constexpr float fixedDelta = 0.02f;

/// Game time follows the time scale.
float Delta();
double Elapsed();
/// Real time does not.
float UnscaledDelta();
double RealElapsed();
uint64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Sixty frames of a sixtieth make a second, whatever the rounding.
inline bool HasReached(double time, double deadline) {
    return time >= deadline - 1e-5;
}

/// For the frame loop.
void Advance(double realSeconds);

} // namespace Time
