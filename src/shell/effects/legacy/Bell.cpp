/*
 * Raises a meter with time, enables its button above 0.66 and trades the fill for a payout.
 */
#include "shell/effects/legacy/Bell.h"

#include "engine/world/Time.h"

void Bell::CheckBell() {
    if (Indicator.Fill() < 1)
        Increment();
    else
        m_adBtn.SetActive(false);
}

void Bell::Increment() {
    Indicator.SetFill(Indicator.Fill() + Time::Delta() * speedIncrement / 1000);
    if (Indicator.Fill() > 0.66f) Effect.SetInteractable(true);
}

int Bell::GetCollisionCount() {
    // The largest share is tried first, so a fill of 0.7 pays 20 and keeps about 0.03, while one
    // below 0.33 pays 0 and stays as it is.
    for (const auto [fill, payout] : {std::pair(1.0f, 30), {0.67f, 20}, {0.33f, 10}}) {
        if (Indicator.Fill() < fill) continue;
        Indicator.SetFill(Indicator.Fill() - fill);
        Effect.SetInteractable(false);
        return payout;
    }
    return 0;
}
