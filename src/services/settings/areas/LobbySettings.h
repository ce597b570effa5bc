#pragma once

#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Clock.h"
#include "platform/Configuration.h"
#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// Which prize features the player sees, and their legal lines.
REMOTE_SETTING(bool, ShouldDisplaySweepstakes, true)
REMOTE_SETTING(bool, ShouldDisplaySweepstakesCompliance, true)
REMOTE_SETTING(bool, ShouldDisplayCash, true)
REMOTE_SETTING(bool, ShouldDisplayCashCompliance, false)
REMOTE_SETTING(bool, ShouldDisplayNowFeaturingAlt, true)
REMOTE_SETTING(bool, ShouldDisplayInstantWin, true)
REMOTE_SETTING(bool, ShouldDisplayInstantWinCompliance, true)
REMOTE_SETTING(bool, ShouldDisplayTournaments, true)
REMOTE_SETTING(bool, ShouldDisplayGoldenTicketEntryGames, true)
REMOTE_SETTING(bool, ShouldDisplayInstantWinDollarSign, true)
REMOTE_SETTING(bool, ShouldDisplayWhatsHot, true)
REMOTE_SETTING(std::string, WhatsHotMenuTitle, "")
REMOTE_SETTING(bool, ShouldDisplayFeaturedSlots, true)
REMOTE_SETTING(bool, ShouldDisplayBingo, true)
REMOTE_SETTING(bool, ShouldDisplayHowToWinCash, true)
REMOTE_SETTING(bool, ShouldDisplayLowerInstantWinTiers, true)
REMOTE_SETTING(bool, UnlockAllFeaturedSlotTiers, false)
REMOTE_SETTING(bool, ShouldDisplayNews, true)

// The order and timing of the lobby's lists.
REMOTE_OVERRIDE(int, WinValueThreshold)
REMOTE_OVERRIDE(int, ReindexPlacement)
REMOTE_SETTING(bool, ShouldHaveIWBingoItemIfOnlyGTTournament, true)
REMOTE_SETTING(bool, SortActiveTournaments, false)
REMOTE_SETTING(bool, SortComingSoonTournaments, false)
REMOTE_OVERRIDE(int, RecentWinnersValueThreshold)
REMOTE_OVERRIDE(int, GiantSweepstakesOrderIndex)
REMOTE_OVERRIDE(float, SweepstakesHolidayDayThreshold)
REMOTE_OVERRIDE(float, SweepstakesWeeklyDayThreshold)
REMOTE_OVERRIDE(float, SweepstakesGiantDayThreshold)
REMOTE_OVERRIDE(float, SweepstakesLobbyRotatingInterval)
REMOTE_OVERRIDE(float, SweepstakesHUDRotatingInterval)
REMOTE_OVERRIDE(bool, BroadcastsStartsInEnabled)
REMOTE_OVERRIDE(bool, BroadcastsEndsInEnabled)

// App-wide modes and texts.
REMOTE_SETTING(int, LobbyBackgroundIndex, 0)
REMOTE_SETTING(bool, IsIARCReview, false)
REMOTE_SETTING(std::string, LoadingDisclaimerTextGoogle,
               "Brivana Casino and its promotions are in no way affiliated with Google. No purchase necessary.")
REMOTE_SETTING(std::string, LoadingDisclaimerTextApple,
               "Brivana Casino and its promotions are in no way affiliated with Apple. No purchase necessary.")
REMOTE_SETTING(std::string, VIPBaseTierName, "Base")
REMOTE_SETTING(bool, UseCur3Conversion, false)
// The configured line names the year as "{0:yyyy}", so that it follows the clock.
REMOTE_SETTING(std::string, CopyrightText, Format(Configuration::GetText("legal.copyright"), Clock::Now()))

/// Seconds after which the list named `threshold` is stale.
inline float DataRefreshThresholds(std::string_view threshold, float defaultThreshold) {
    // The key is made at run time and only the list's name is lowered, so "News" and "news" both
    // read "DataRefreshThresholds_news". The remote key must be written that way. Read takes its
    // type from defaultThreshold, a float, and a missing or unreadable value returns it unchanged.
    return Read("DataRefreshThresholds_" + Text::ToLower(threshold), defaultThreshold);
}

} // namespace RemoteSettings
