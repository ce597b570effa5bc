/*
 * Shows one sweepstakes record at a time, with its banner and total, and turns to the next on a
 * timer. Refresh restarts the timer and shows the current record, and each cycle schedules the one
 * after it. The index is shared by the banner, the total and the timer, while the records are read
 * afresh from the player's data, so the index is checked against their size before use.
 */
#include "lobby/topbar/header/EntriesCounter.h"

#include "core/Format.h"
#include "engine/Tween.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "services/settings/RemoteSettings.h"

namespace {

constexpr float defaultCycleSeconds = 10;
constexpr float flipSeconds = 0.25f;
constexpr float flipPauseSeconds = 0.01f;
constexpr float recountSeconds = 0.5f;

const std::vector<PlayerDataManager::Entries>& Records() {
    return PlayerDataManager::Instance()->DisplayEntries();
}

} // namespace

void EntriesCounter::Refresh() {
    // Drops the pending turn. Without this, each refresh would add another timer chain beside the
    // old one.
    CancelInvoke();
    if (currentDisplayEntryIndex >= Records().size()) currentDisplayEntryIndex = 0;
    m_dailyEntriesImage.SetActive(!Records().empty());
    if (Records().empty()) {
        Settle(0);
        m_dailyEntriesMuliplier.SetText("x1");
        return;
    }

    ShowBanner();
    Show([this] { return TotalEntries(); }, true);
    const std::optional<int> multiplier = Records()[currentDisplayEntryIndex].entriesMultiplier.Number();
    // A multiplier below 1 reads "x1", while one that cannot be read leaves the label blank.
    m_dailyEntriesMuliplier.SetText(multiplier ? Format("x{0}", std::max(1, *multiplier)) : "");
    ScheduleCycle();
}

void EntriesCounter::ScheduleCycle() {
    Invoke("CycleDisplayEntries", RemoteSettings::SweepstakesHUDRotatingInterval(defaultCycleSeconds),
           [this] { CycleDisplayEntries(); });
}

void EntriesCounter::CycleDisplayEntries() {
    // The chain ends here when no records are left, and the next Refresh with records starts it
    // again.
    if (Records().empty()) return;
    // Scheduled before the check for a hidden node, so the timer keeps going while the header is
    // out of sight.
    ScheduleCycle();
    // Tweens wait while their node is hidden, and would pile up.
    if (!IsActive()) return;

    if (++currentDisplayEntryIndex >= Records().size()) currentDisplayEntryIndex = 0;
    Tween::Flip(this, m_dailyEntriesImage, {90, 0},
                {.time = flipSeconds, .ease = Ease::Linear, .onComplete = [this] { FinishEntriesImage(); }});
    // Each sweepstakes counts up from 0, as the number of the previous one has nothing to do with
    // it. Count is called directly because Show would not count from 0.
    Settle(0);
    Count([this] { return TotalEntries(); }, 0, recountSeconds);
}

/// The banner is edge-on: it changes, and turns back.
void EntriesCounter::FinishEntriesImage() {
    ShowBanner();
    Tween::Flip(this, m_dailyEntriesImage, {0, 0},
                {.time = flipSeconds, .delay = flipPauseSeconds, .ease = Ease::Linear});
}

void EntriesCounter::ShowBanner() {
    if (currentDisplayEntryIndex >= Records().size()) return;
    m_dailyEntriesImage.SetSprite(
        SweepstakesDataManager::Instance()->GetSweepSprite(Records()[currentDisplayEntryIndex].shortCode));
}

std::optional<int64_t> EntriesCounter::TotalEntries() const {
    // The records can shrink while a count still holds its reader, so an index past the end gives
    // 0.
    if (currentDisplayEntryIndex >= Records().size()) return 0;
    return Records()[currentDisplayEntryIndex].totalEntries.Number();
}
