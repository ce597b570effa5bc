#pragma once

#include "lobby/topbar/header/BalanceCounter.h"

/// The player's entries in one sweepstakes at a time, turning to the next every few seconds.
class EntriesCounter : public BalanceCounter {
public:
    void Refresh();

private:
    void ScheduleCycle();
    void CycleDisplayEntries();
    void FinishEntriesImage();
    void ShowBanner();
    /// None while the one shown cannot be read, which shows no number.
    std::optional<int64_t> TotalEntries() const;

    Image m_dailyEntriesImage{this, "m_dailyEntriesImage"};
    Label m_dailyEntriesMuliplier{this, "m_dailyEntriesMuliplier"};
    size_t currentDisplayEntryIndex = 0;
};
