/*
 * Moves a displayed number to a balance, by counting or at once. Show picks between the two, and
 * both end in Settle, which stops any tween before writing. Write keeps the remembered value equal
 * to the label, so a new count can start from whatever number is on display.
 */
#include "lobby/topbar/header/BalanceCounter.h"

#include "core/Format.h"
#include "engine/Tween.h"

namespace {

constexpr float countSeconds = 1;
constexpr float landingSeconds = 1;

} // namespace

void BalanceCounter::Show(Reader balance, bool animate) {
    const std::optional<int64_t> amount = balance();
    if (animate && amount && m_shown && *m_shown != 0 && *amount != *m_shown)
        Count(std::move(balance), *amount > *m_shown ? landingSeconds : 0, countSeconds);
    else
        Settle(amount);
}

void BalanceCounter::Count(Reader balance, float delay, float seconds) {
    const std::optional<int64_t> target = balance();
    if (!m_shown || !target) return Settle(target);
    const int64_t from = *m_shown;
    // The tween runs over a fraction, because its floats cannot hold a large balance.
    const double change = static_cast<double>(*target) - static_cast<double>(from);
    // Stops the earlier count but keeps its current number. If a count from 100 to 300 is replaced
    // halfway, the new one starts at 200.
    Settle(from);
    // The balance is read again on completion, so a change made during the count still ends on the
    // right number.
    Tween::Value(
        this, 0, 1,
        {.time = seconds, .delay = delay, .ease = Ease::OutQuad, .onComplete = [this, balance] { Settle(balance()); }},
        [this, from, change](float fraction) {
            GetNode().Set("rising", change > 0);
            Write(from + static_cast<int64_t>(change * fraction));
        });
}

void BalanceCounter::Settle(std::optional<int64_t> amount) {
    Tween::Stop(GetNode());
    GetNode().Set("rising", false);
    Write(amount);
}

void BalanceCounter::Write(std::optional<int64_t> amount) {
    m_shown = amount;
    label.SetText(amount ? Grouped(*amount) : std::string());
}
