/*
 * Runs its announcements as routines on one shared node, m_broadcast: ShowBanner holds it up for a
 * set time, and CountDown rewrites its text each second before it calls the stored action.
 */
#include "bingo/round/panels/BingoBroadcaster.h"

void BingoBroadcaster::Broadcast(const std::string& title, const std::string& message, float showTime) {
    m_broadTitle.SetText(title);
    m_broadTitleOnly.SetText(title);
    m_broadMessage.SetText(message);
    // Comes before the layout is switched on, because it hides all three layouts as well as
    // stopping the earlier routine.
    HideAll();
    (message.empty() ? m_titleParent : m_titleMessageParent).SetActive(true);
    StartRoutine(ShowBanner(showTime));
}

void BingoBroadcaster::BroadcastCountdown(const std::string& title, int countdown, Action onEnd) {
    m_countdownTitle.SetText(title);
    m_countdown = countdown;
    m_OnEndCountdown = std::move(onEnd);
    m_countdownParent.SetActive(true);
    StartRoutine(CountDown());
}

void BingoBroadcaster::HideAll() {
    StopAllRoutines();
    m_broadcast.SetActive(false);
    ResetAll();
}

void BingoBroadcaster::ResetAll() {
    ::SetActive<Node>({m_titleParent, m_titleMessageParent, m_countdownParent}, false);
}

Routine BingoBroadcaster::ShowBanner(float showTime) {
    m_broadcast.SetActive(true);
    co_await Seconds(showTime);
    m_broadcast.SetActive(false);
}

Routine BingoBroadcaster::CountDown() {
    // The test follows the wait, so a countdown of 2 shows 2, 1 and "Start!" for a second each,
    // and 0 still shows "Start!".
    do {
        m_countdownText.SetText(m_countdown > 0 ? std::to_string(m_countdown) : "Start!");
        m_broadcast.SetActive(true);
        m_countdownMessageParent.Reactivate();
        co_await Seconds(1);
    } while (m_countdown-- > 0);
    Call(m_OnEndCountdown);
    m_broadcast.SetActive(false);
}
