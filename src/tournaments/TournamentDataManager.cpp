/*
 * Keeps the tournament, leaderboard, history and winner lists fetched from the backend, tells when
 * each is too old, and answers queries on them. A refresh goes through FetchList, which parses a
 * good reply and hands it to a guarded callback; that calls an Init method, which replaces the
 * list and stamps the time. The tournament stamp also serves as the start of progressive growth,
 * so the list and its stamp must change together. Views filter and sort copies of the vector, but
 * the shared pointers in them lead to the stored tournaments.
 */
#include "tournaments/TournamentDataManager.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Extension.h"
#include "tournaments/TournamentReplies.h"
#include "tournaments/TournamentRules.h"

using namespace AWSResponseModels;
using TournamentRules::Tournament;

namespace {

// Takes whole dollars, cents and tenths of a cent. D2 pads the cents, so five cents after the
// point read 05 and not 5.
constexpr auto CUR1_PROGRESSIVE_FORMAT = "<mspace=0.65em>${0}</mspace>.<mspace=0.65em>{1:D2}<sup>{2}</sup></mspace>";

// The defaults double as the answer for a code that no entry lists: icon 0 and "Special".
struct TournamentType {
    std::vector<std::string> shortCodes;
    size_t icon = 0;
    const char* title = "Special";
};

// Entries are tried in order and the first match wins. GIANT has its own title but shares icon 0
// with the unlisted codes, while GAINT has icon 6.
TournamentType TypeOf(const std::string& shortcode) {
    static const TournamentType types[] = {
        {{"FLASH", "FLASH_TOURNAMENT"}, 1, "Flash"},
        {{"HOURLY", "HOURLY_TOURNAMENT"}, 2, "Hourly"},
        {{"DAILY", "DAILY_TOURNAMENT"}, 3, "Daily"},
        {{"WEEKLY", "WEEKLY_TOURNAMENT"}, 4, "Weekly"},
        {{"MONTHLY", "MONTHLY_TOURNAMENT"}, 5, "Monthly"},
        // Spelt so on the wire.
        {{"GAINT", "GAINT_TOURNAMENT"}, 6, "Giant"},
        {{"GIANT", "GIANT_TOURNAMENT"}, 0, "Giant"},
        {{"HOLIDAY", "HOLIDAY_TOURNAMENT", "ST_PADDYS", "NEW_YEARS", "VALENTINES", "EASTER"}, 7, "Holiday"},
    };
    for (const TournamentType& type : types)
        if (Extension::Contains(type.shortCodes, shortcode)) return type;
    return {};
}

// `threshold` is both the fallback passed to the settings and the place where their answer is
// kept, so it is a reference to a member. An age equal to the threshold counts as aged: with 60, a
// list is fresh at 59.9 seconds and stale at 60.
bool HasAged(DateTime stored, std::string_view name, float& threshold) {
    threshold = RemoteSettings::DataRefreshThresholds(name, threshold);
    return (Clock::UtcNow() - stored).TotalSeconds() >= threshold;
}

/// Hands a successful reply to `store`, and then tells `callback` whether it was one.
template <class Reply>
Routine FetchList(const char* query, std::function<void(Reply)> store, TournamentDataManager::Callback callback) {
    const std::string playerId = PlayerDataManager::Instance()->PlayerId();
    // The lambda takes `store` and `callback` by reference. Both live in this coroutine's frame,
    // which lasts while the request is awaited, so the lambda must not be kept for longer than
    // that.
    co_await AWSController::Instance()->SignedGetAsync("tournaments/list/", FormatPath(query, playerId),
                                                       [&](const Json& reply) {
                                                           // Storing comes before the callback, so that a
                                                           // callback which reads the manager finds the new
                                                           // list.
                                                           if (Succeeded(reply)) store(FromJson<Reply>(reply));
                                                           Call(callback, Succeeded(reply));
                                                       });
}

// Works on its own copy, so erasing here does not touch the store. Each pointer is followed
// without a check, which relies on InitTournaments having dropped the null ones.
std::vector<Tournament> WithStart(std::vector<Tournament> tournaments, bool started) {
    std::erase_if(tournaments, [=](const Tournament& one) { return TournamentRules::HasStarted(*one) != started; });
    return tournaments;
}

// `order` picks the epoch to sort by, lowest first. The sort is stable, so tournaments with the
// same epoch stay in stored order.
std::vector<Tournament> CashOnly(std::vector<Tournament> tournaments, int64_t ActiveTournamentDataModel::* order) {
    std::erase_if(tournaments, [](const Tournament& one) { return !TournamentRules::PaysCash(one->tier1Prize); });
    std::ranges::stable_sort(tournaments, {}, order);
    return tournaments;
}

} // namespace

void TournamentDataManager::InitTournaments(const std::vector<Tournament>& active,
                                            const std::vector<Tournament>& comingSoon) {
    // With this switch off, a tournament that costs any golden tickets is left out: a price of 2
    // tickets is dropped, one of 0 is kept.
    const bool showsTicketEntries = RemoteSettings::ShouldDisplayGoldenTicketEntryGames();
    std::vector<Tournament> kept;
    for (const auto* list : {&active, &comingSoon})
        for (const Tournament& tournament : *list)
            // One whose price cannot be read is not offered: its entry would ask for an unknown sum. Nor is one whose
            // prizes cannot be read whole, since what it plays for is not known.
            if (const auto price = tournament ? tournament->Price() : std::nullopt;
                price && (showsTicketEntries || price->pCard <= 0) && TournamentRules::ReadsWhole(*tournament))
                kept.push_back(tournament);
    // Replaces the list whole. If every tournament was refused, the list is now empty and
    // TournamentsNeedsRefresh answers true in spite of the new stamp.
    tournaments = std::move(kept);
    lastTournamentUpdate = Clock::UtcNow();
}

void TournamentDataManager::InitTournamentLeaderboards(std::vector<TournamentRankingDataModel> data) {
    tournamentLeaderboards = std::move(data);
    lastTournamentLeaderboardUpdate = Clock::UtcNow();
}

void TournamentDataManager::InitTournamentHistory(std::vector<PastTournamentDataModel> history) {
    tournamentHistory = std::move(history);
    lastTournamentHistoryUpdate = Clock::UtcNow();
}

void TournamentDataManager::InitTournamentWinners(std::vector<TournamentWinnerDataModel> winners) {
    tournamentWinners = std::move(winners);
    lastTournamentWinnersUpdate = Clock::UtcNow();
}

bool TournamentDataManager::TournamentsNeedsRefresh() {
    return tournaments.empty() || HasAged(lastTournamentUpdate, "tournament_rounds", ROUNDS_FRESH_UPDATE_THRESHOLD);
}

bool TournamentDataManager::TournamentLeaderboardNeedsRefresh() {
    // Leaderboards arrive in the same update as the tournaments and share their setting and
    // threshold member, so a value read by either check becomes the fallback of both. The stamps
    // stay separate, because one request may fail while the other succeeds.
    return tournamentLeaderboards.empty() ||
           HasAged(lastTournamentLeaderboardUpdate, "tournament_rounds", ROUNDS_FRESH_UPDATE_THRESHOLD);
}

bool TournamentDataManager::TournamentHistoryNeedsRefresh() {
    // The threshold starts at 0, so stored history counts as stale at once unless the remote
    // setting gives a longer time.
    return tournamentHistory.empty() ||
           HasAged(lastTournamentHistoryUpdate, "tournament_history", HISTORY_FRESH_UPDATE_THRESHOLD);
}

bool TournamentDataManager::TournamentWinnersNeedsRefresh() {
    return tournamentWinners.empty() ||
           HasAged(lastTournamentWinnersUpdate, "tournament_winners", WINNERS_FRESH_UPDATE_THRESHOLD);
}

Routine TournamentDataManager::UpdateTournamentsAsync(Callback callback) {
    // Both are made before the first wait, since the routine may belong to a screen that outlives the manager.
    const auto storeList = Guard([this](const auto& reply) { InitTournaments(reply.data, reply.comingSoonData); });
    const auto storeLeaderboards = Guard([this](const auto& reply) { InitTournamentLeaderboards(reply.data); });
    bool anySuccess = false;
    // Gathers both results with |=, so a later failure cannot undo an earlier success: a stored
    // list followed by failed leaderboards still reports true.
    const Callback note = [&](bool success) { anySuccess |= success; };

    // One request after the other; the second is sent even when the first fails.
    co_await FetchList<ActiveTournamentsResponseModel>("type=active&playerid={0}", storeList, note);
    co_await FetchList<TournamentRankingResponseModel>("type=leaderboards&playerid={0}", storeLeaderboards, note);
    co_await EndOfFrame();
    // The caller hears once for the pair, not once for each request.
    Call(callback, anySuccess);
}

Routine TournamentDataManager::UpdateTournamentHistoryAsync(Callback callback) {
    // Not a coroutine itself: the guard is made at the call, before any wait, and FetchList's
    // routine is handed straight back.
    return FetchList<PastTournamentsResponseModel>(
        "type=player-history&playerid={0}", Guard([this](const auto& reply) { InitTournamentHistory(reply.data); }),
        callback);
}

Routine TournamentDataManager::UpdateTournamentWinnersAsync(Callback callback) {
    return FetchList<TournamentWinnersResponseModel>(
        "type=recent-winners&playerid={0}", Guard([this](const auto& reply) { InitTournamentWinners(reply.data); }),
        callback);
}

std::vector<Tournament> TournamentDataManager::GetActiveTournaments() const {
    // The split is made by HasStarted at every call, not by which of the backend's two lists a
    // tournament came in.
    return WithStart(tournaments, true);
}

std::vector<Tournament> TournamentDataManager::GetComingSoonTournaments() const {
    return WithStart(tournaments, false);
}

std::vector<Tournament> TournamentDataManager::GetActiveCashTournaments() const {
    return CashOnly(GetActiveTournaments(), &ActiveTournamentDataModel::endEpoch);
}

std::vector<Tournament> TournamentDataManager::GetComingSoonCashTournaments() const {
    return CashOnly(GetComingSoonTournaments(), &ActiveTournamentDataModel::startEpoch);
}

TournamentRankingDataModel
TournamentDataManager::GetTournamentLeaderboardFromTournamentId(const std::string& tournamentId) const {
    const auto found =
        std::ranges::find(tournamentLeaderboards, tournamentId, &TournamentRankingDataModel::tournamentId);
    // The result is a copy, so changing it does not reach the store. If two entries share an id,
    // the first is taken.
    return found == tournamentLeaderboards.end() ? TournamentRankingDataModel{} : *found;
}

std::optional<float> TournamentDataManager::Grown(const ActiveTournamentDataModel& data,
                                                  std::optional<float> dollars) const {
    if (!dollars) return std::nullopt;
    // Fractions of a minute count, so the sum creeps up between calls: 100 dollars growing by 0.5
    // a minute stand at 100.75 after 90 seconds.
    const double minutes = (Clock::UtcNow() - lastTournamentUpdate).TotalMinutes();
    const Amount<float> grown =
        Together(Amount<float>(*dollars), Multiplied(data.perMinuteIntervalIncreaseValue, minutes));
    // The text holds thousandths of a dollar in 64 bits.
    const std::optional<float> shown = grown.Number();
    // The test is negated on purpose of form: a NaN fails every comparison, so it is refused here
    // along with sums that are too large. This keeps llround in FormatProgressivePrizeText within
    // its range.
    if (!shown || !(*shown * 1000.0 < static_cast<double>(std::numeric_limits<int64_t>::max()))) return std::nullopt;
    return shown;
}

std::optional<float> TournamentDataManager::GetProgressivePrize(const ActiveTournamentDataModel& data,
                                                                size_t prizeIndex) const {
    // An index past the last listed prize starts from 0 dollars, so the answer is the growth
    // alone. A listed prize with unreadable cash gives none.
    return Grown(data, prizeIndex < data.tier1Prize.size() ? data.tier1Prize[prizeIndex].cur1.Number() : 0.f);
}

std::optional<float> TournamentDataManager::GetProgressivePrizePool(const ActiveTournamentDataModel& data) const {
    return Grown(data, TournamentRules::CashPool(data.tier1Prize));
}

std::string TournamentDataManager::GetProgressivePrizeString(const ActiveTournamentDataModel& data,
                                                             size_t prizeIndex) const {
    // Cash that cannot be read shows nothing.
    const auto prize = GetProgressivePrize(data, prizeIndex);
    return prize ? FormatProgressivePrizeText(*prize) : std::string();
}

std::string TournamentDataManager::GetProgressivePrizePoolString(const ActiveTournamentDataModel& data) const {
    const auto pool = GetProgressivePrizePool(data);
    return pool ? FormatProgressivePrizeText(*pool) : std::string();
}

std::string TournamentDataManager::FormatProgressivePrizeText(float value) {
    // Works in thousandths so that one rounding settles all the digits: 1234.567 becomes 1234567,
    // which splits into 1234, 56 and 7. Negative values show as zero. A caller that does not come
    // through Grown must keep the value within 64 bits of thousandths itself.
    const int64_t mills = std::llround(std::max(0.0, value * 1000.0));
    return Format(CUR1_PROGRESSIVE_FORMAT, mills / 1000, mills / 10 % 100, mills % 10);
}

Sprite TournamentDataManager::GetTournamentSprite(const std::string& shortcode) const {
    // Icons run from 0 to 7, so the field must hold eight sprites; at() throws if it is shorter.
    return tournamentIcons.at(TypeOf(shortcode).icon);
}

std::string TournamentDataManager::GetTournamentTypeTitle(const std::string& shortcode) {
    return TypeOf(shortcode).title;
}
