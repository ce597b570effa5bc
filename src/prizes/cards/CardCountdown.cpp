/*
 * Runs one routine per card that rewrites the label until the end time has passed. `Start` stores
 * the end, and `Resume` replaces any running routine, so two never write to the same label.
 */
#include "prizes/cards/CardCountdown.h"

#include "core/Format.h"
#include "engine/world/Clock.h"

void CardCountdown::Start(int64_t endEpoch) {
    m_end = DateTime::FromUnixMilliseconds(endEpoch);
    Resume();
}

void CardCountdown::Resume() {
    currentCountdownTimer.Stop();
    if (m_end && m_card->IsActive()) currentCountdownTimer = m_card->StartRoutine(CountdownTimer(*m_end));
}

std::string CardCountdown::ClockText(TimeSpan left) {
    // 25 hours, 3 minutes and 9 seconds give "25:03:09".
    return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

Routine CardCountdown::CountdownTimer(DateTime end) {
    // With 4.3 seconds left the wait is 0.3 seconds.
    for (TimeSpan left; (left = end - Clock::UtcNow()) >= TimeSpan();) {
        m_label.SetText(Format("ENDS IN {0}", m_wording(left)));
        if (left.TotalDays() > 1) co_return;
        // Until the digits change: whole waits of a second would drift, and skip one now and then.
        co_await Seconds(left.Milliseconds() > 0 ? left.Milliseconds() / 1000.0 : 1);
    }
    m_label.SetText("ENDED");
}
