#pragma once

#include "core/DateTime.h"
#include "engine/Widgets.h"

/// Keeps "ENDS IN ..." up to date on a card that is shown. With more than a day left it does not tick.
class CardCountdown {
public:
    /// Words the time left, which is never negative.
    using Wording = std::string (*)(TimeSpan left);

    CardCountdown(Component* card, std::string_view labelField, Wording wording)
        : m_card(card), m_label(card, labelField), m_wording(wording) {}

    void Start(int64_t endEpoch);
    /// For the card's `OnEnable`, since hiding the card stops the count.
    void Resume();

    /// "03:05:09". The hours go beyond 23.
    static std::string ClockText(TimeSpan left);

private:
    Routine CountdownTimer(DateTime end);

    Component* m_card;
    Label m_label;
    Wording m_wording;
    std::optional<DateTime> m_end;
    RoutineHandle currentCountdownTimer;
};
