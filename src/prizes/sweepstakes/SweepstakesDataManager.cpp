/*
 * Keeps the open sweepstakes and the recent winners, each with the time of its last successful
 * load. The async updates fetch a list, and a reply with a true `status` goes through the matching
 * `Init...` method, which replaces the list and stamps the time together. Screens ask the
 * `...NeedsRefresh` methods whether to load again, and `ForceSweepstakesRefresh` makes that answer
 * yes. The lookups search the list held in memory and send no request.
 */
#include "prizes/sweepstakes/SweepstakesDataManager.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Profile.h"

namespace {

struct CurrentSweepstakesResponseModel : AWSResponseModels::BaseResponseModel {
    std::vector<SweepstakesDataModel> activeSweeps;
    JSON_FIELDS_AFTER(BaseResponseModel, activeSweeps)
};

struct SweepstakesWinnersResponseModel : AWSResponseModels::BaseResponseModel {
    std::vector<SweepstakesWinnerDataModel> recentWinners;
    JSON_FIELDS_AFTER(BaseResponseModel, recentWinners)
};

// Maps a short code to the field that holds its banner. Codes are compared whole and with case, so
// "DAILY" and "DAILY_SWEEP" each need a row. Several codes may share a field.
constexpr std::pair<std::string_view, const char*> banners[] = {
    {"DAILY", "dailySweepSprite"},
    {"DAILY_SWEEP", "dailySweepSprite"},
    {"HUD_ENTRIES", "dailySweepSprite"},
    {"GIANT", "giantSweepSprite"},
    {"GIANT_SWEEP", "giantSweepSprite"},
    {"GAINT", "giantSweepSprite"},
    {"GAINT_SWEEP", "giantSweepSprite"},
    {"FLASH", "flashSweepSprite"},
    {"FLASH_SWEEP", "flashSweepSprite"},
    {"WEEKLY", "weeklySweepSprite"},
    {"WEEKLY_SWEEP", "weeklySweepSprite"},
    {"MONTHLY", "monthlySweepSprite"},
    {"MONTHLY_SWEEP", "monthlySweepSprite"},
    {"HOLIDAY_SWEEP", "holidayDefaultSprite"},
    {"HOLIDAY", "holidayHolidaySprite"},
    {"NEW_YEARS", "holidayNewYearsSprite"},
    {"VALENTINES", "holidayValentinesSprite"},
    {"ST_PADDYS", "holidayStPaddysSprite"},
    {"EASTER", "holidayEasterSprite"},
    {"NEW_USER", "specialNewUserSprite"},
    {"NEW_USER_SWEEP", "specialNewUserSprite"},
};

// `threshold` goes in as the default and comes out as the value in use, so the caller's member
// keeps it for the next call. With 120 seconds, a list loaded exactly 120 seconds ago is already
// out of date.
bool IsOutOfDate(DateTime lastUpdate, std::string_view thresholdName, float& threshold) {
    threshold = RemoteSettings::DataRefreshThresholds(thresholdName, threshold);
    return (Clock::UtcNow() - lastUpdate).TotalSeconds() >= threshold;
}

/// One that is fading out must not come back.
template <class Screen>
void ReopenIfOpen() {
    // `IsShown` is tested first, as `Exist` is dereferenced right after it.
    if (Screen::IsShown() && !Screen::Exist()->IsClosing()) Screen::Exist()->Open();
}

} // namespace

void SweepstakesDataManager::InitSweepstakes(const std::vector<SweepstakesDataModel>& active) {
    sweepstakes = active;
    // In UTC, like the clock that `IsOutOfDate` subtracts it from.
    lastSweepstakesUpdate = Clock::UtcNow();
}

void SweepstakesDataManager::InitSweepstakesWinners(const std::vector<SweepstakesWinnerDataModel>& winners) {
    sweepstakesWinners = winners;
    lastSweepstakesWinnersUpdate = Clock::UtcNow();
}

Routine SweepstakesDataManager::UpdateSweepstakesAsync(Callback callback) {
    return AWSController::Instance()->SignedGetAsync(
        FormatPath("player/{0}", PlayerDataManager::Instance()->PlayerId()), "category=list-active-sweeps",
        Guard([this, callback](const Json& json) {
            const auto reply = FromJson<CurrentSweepstakesResponseModel>(json);
            // A refused reply leaves the stamp alone too, so the list does not count as fresh and
            // the next check can ask again. The callback hears of either outcome.
            if (reply.status) InitSweepstakes(reply.activeSweeps);
            Call(callback, reply.status);
        }));
}

Routine SweepstakesDataManager::UpdateSweepstakeWinnersAsync(Callback callback) {
    return AWSController::Instance()->SignedGetAsync(
        "reports", "category=recent-winners", Guard([this, callback](const Json& json) {
            const auto reply = FromJson<SweepstakesWinnersResponseModel>(json);
            // Follows the same rule as the sweepstakes reply: list and stamp change together or
            // not at all.
            if (reply.status) InitSweepstakesWinners(reply.recentWinners);
            Call(callback, reply.status);
        }));
}

bool SweepstakesDataManager::SweepstakesNeedsRefresh() {
    // An empty list needs a refresh however recent its stamp, so a successful reply without
    // sweepstakes is asked for again at the next check.
    return sweepstakes.empty() ||
           IsOutOfDate(lastSweepstakesUpdate, "sweepstakes_rounds", ROUNDS_FRESH_UPDATE_THRESHOLD);
}

bool SweepstakesDataManager::SweepstakesWinnersNeedsRefresh() {
    return sweepstakesWinners.empty() ||
           IsOutOfDate(lastSweepstakesWinnersUpdate, "sweepstakes_winners", WINNERS_FRESH_UPDATE_THRESHOLD);
}

void SweepstakesDataManager::ForceSweepstakesRefresh() {
    // Must come before the reopening: `SweepstakesLobby::Open` on its main tab asks
    // `SweepstakesNeedsRefresh`, and this stamp makes any threshold look exceeded. The old list
    // stays usable until the reply.
    lastSweepstakesUpdate = DateTime::MinValue();
    ReopenIfOpen<SweepstakesLobby>();
    if (Profile::GetGameMode() == GameMode::Standby) ReopenIfOpen<MainLobbyOverlay>();
}

const SweepstakesDataModel* SweepstakesDataManager::GetSweepstakesWithShortCode(std::string_view shortcode) const {
    // The first match wins if a code occurs twice. The result points into `sweepstakes`, so do not
    // keep it across an update.
    const auto found = std::ranges::find(sweepstakes, shortcode, &SweepstakesDataModel::shortCode);
    return found == sweepstakes.end() ? nullptr : &*found;
}

const SweepstakesDataModel* SweepstakesDataManager::GetMostImportantSweepstakesWithinThreshold() const {
    using Item = const SweepstakesDataModel&;
    // The order is the priority, and each kind has its own limit in days, with the default in
    // brackets.
    const std::pair<bool (*)(Item), float> passes[] = {
        {[](Item item) { return item.IsOfKind("GIANT"); }, RemoteSettings::SweepstakesGiantDayThreshold(14)},
        {[](Item item) { return item.HasHolidayShortCode() || item.IsOfKind("MONTHLY"); },
         RemoteSettings::SweepstakesHolidayDayThreshold(7)},
        {[](Item item) { return item.IsOfKind("WEEKLY"); }, RemoteSettings::SweepstakesWeeklyDayThreshold(7)},
    };
    // Kind outranks nearness. With the defaults, a giant one ending in 10 days is returned before
    // a weekly one ending tomorrow; a giant one with 20 days left is passed over, and the weekly
    // one can be returned. Within a kind the first in the list wins, not the one that ends
    // soonest.
    for (const auto& [matches, mostDays] : passes)
        for (Item item : sweepstakes) {
            const TimeSpan left = DateTime::FromUnixMilliseconds(item.subEndDate) - Clock::UtcNow();
            if (matches(item) && left.TotalDays() <= mostDays) return &item;
        }
    return nullptr;
}

Sprite SweepstakesDataManager::GetSweepSprite(std::string_view shortcode) const {
    for (const auto& [code, field] : banners)
        if (code == shortcode) return Field(field);
    // A code without a row gets the general banner, so a new kind still has a picture.
    return Field("specialDefaultSprite");
}
