/*
 * Counts down once a second, hides itself at the end and then reports it. Start replaces any
 * earlier countdown along with its callback.
 */
#include "lobby/topbar/header/HeaderCountdown.h"

#include "core/Format.h"

void HeaderCountdown::Start(TimeSpan timeLeft, Action onEnded) {
    CancelInvoke();
    m_timeLeft = timeLeft;
    m_onEnded = std::move(onEnded);
    SetActive(timeLeft >= TimeSpan());
    if (timeLeft < TimeSpan()) return;
    // Set up before the first Tick, which may already cancel it when the time is short or very
    // long.
    InvokeRepeating("Tick", 1, 1, [this] { Tick(); });
    Tick();
}

void HeaderCountdown::Tick() {
    m_timeLeft = m_timeLeft - TimeSpan::FromSeconds(1);
    if (m_timeLeft < TimeSpan()) {
        CancelInvoke();
        SetActive(false);
        // The display runs up to a second ahead of the real end.
        if (m_onEnded) Invoke("Ended", 1, m_onEnded);
    } else if (m_timeLeft.TotalDays() > 1) {
        CancelInvoke();
        // Rounded up, so two and a half days read "3 DAYS". That text needs no ticking each
        // second.
        timeText.SetText(Format("{0} DAYS", static_cast<int>(std::ceil(m_timeLeft.TotalDays()))));
    } else {
        timeText.SetText(Format("{0:0}:{1:00}", static_cast<int>(m_timeLeft.TotalHours()), m_timeLeft.Minutes()));
    }
}
