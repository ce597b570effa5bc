/*
 * Keeps the player's bingo cards and answers questions about the rounds and tournaments held
 * beside them. `SetPrizeCards` replaces the card list from a reply, while `CreditCards` works out
 * how much of a payment is still missing and hands that to `AddCards`; a change by either route
 * redraws the displays that show counts. The lookups choose a round, an icon or a number of videos
 * from the lists, the remote settings and the player's data, and leave the lists as they are.
 */
#include "bingo/BingoDataManager.h"

#include "bingo/lobby/BingoLobby.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"

#include "store/shop/ShopOverlay.h"
#include <algorithm>
#include <limits>

#include <limits>

namespace {

// The query and the subscription are both built here, so they ask for the same fields. The text is
// then wrapped as the `query` member of a JSON body.
std::string RecordRequest(const std::string& opening, const std::string& field, const std::string& id) {
    // A JSON string is also a GraphQL one.
    const std::string text = opening + " {\n  " + field + "(pk: " + JsonText(id) +
                             ", sk: \"BINGO\") {\n    ballDropOrder\n    ballDropSeconds\n    numParticipants\n    pk\n"
                             "    roundHasEnded\n    sk\n    winners\n    moneyballs   }\n}";
    return JsonText({{"query", text}});
}

void RefreshCardDisplays() {
    if (const auto bar = TopBarHUD::Exist()) bar->UpdateBingoCards();
    if (const auto shop = ShopOverlay::Exist()) shop->UpdateCurrencyDisplays();
    // The tiles' join buttons say how many tickets are held.
    if (const auto lobby = BingoLobby::Exist()) lobby->SetupBingoLobby();
}

bool IsOpen(const BingoRoundPtr& round) {
    return round && round->buttonStatus != "COMING_SOON" && round->buttonStatus != "ENDING_SOON";
}

} // namespace

bool BingoDataManager::IsQualifierCode(std::string_view code) {
    return code == SHOWTIME_QUALIFIER_SHORTCODE || code == PRIZEROUND_QUALIFIER_SHORTCODE ||
           code == LASTCHANCE_QUALIFIER_SHORTCODE;
}

bool BingoDataManager::IsTicketCode(std::string_view code) {
    return code == SHOWTIME_SHORTCODE || code == PRIZEROUND_SHORTCODE;
}

std::string BingoDataManager::GetBingoQueryString(const std::string& id) {
    return RecordRequest("query MyQuery", BINGO_QUERY_METHODNAME, id);
}

std::string BingoDataManager::GetBingoSubscriptionString(const std::string& id) {
    return RecordRequest("subscription MySubscription", BINGO_SUBSCRIPTION_METHODNAME, id);
}

// Takes the whole list or none of it: one unreadable count, whatever the card's type, leaves the
// old cards in place. An empty list is accepted and clears them.
void BingoDataManager::SetPrizeCards(std::vector<BingoCardDataModel> cards) {
    // Cards of no type that we know come from a spoilt reply, which says nothing of what the player holds.
    const auto known = [](const BingoCardDataModel& card) {
        return card.cardType == PRIZEROUND_CARD || card.cardType == SHOWTIME_CARD;
    };
    if (!cards.empty() && std::ranges::none_of(cards, known)) return;
    const auto unreadable = [](const BingoCardDataModel& card) { return !BalanceOf<int>(card.numCards); };
    if (const auto card = std::ranges::find_if(cards, unreadable); card != cards.end()) {
        Tarvel::Log(Format("BingoDataManager||SetPrizeCards: refused a count of {0} {1} cards",
                           card->numCards.Given() ? ForLog(card->numCards) : "no", card->cardType),
                    "WARN", "red", true);
        return;
    }
    prizeCards = std::move(cards);
    RefreshCardDisplays();
}

std::optional<int> BingoDataManager::GoldenTicketCap() const {
    const std::optional<int> cap = cardLimits.pCardCap.Known();
    // An empty optional compares as less than 1, so an unknown cap and a cap of 0 both come back
    // as none.
    return cap >= 1 ? cap : std::nullopt;
}

int BingoDataManager::CountOf(std::string_view cardType) const {
    const auto held = std::ranges::find(prizeCards, cardType, &BingoCardDataModel::cardType);
    // `SetPrizeCards` keeps no count that cannot be read.
    return held == prizeCards.end() ? 0 : held->numCards.Number().value_or(0);
}

// A negative number takes cards away: 3 held and -5 added leave 0. The sum is made in 64 bits so
// that it cannot overflow before it is clamped.
void BingoDataManager::AddCards(int cards) {
    // A count holds no fewer than none, and no more than its width.
    const int count = static_cast<int>(
        std::clamp<int64_t>(int64_t{CountOf(PRIZEROUND_CARD)} + cards, 0, std::numeric_limits<int>::max()));
    const auto held = std::ranges::find(prizeCards, PRIZEROUND_CARD, &BingoCardDataModel::cardType);
    if (held == prizeCards.end())
        prizeCards.push_back({PRIZEROUND_CARD, count});
    else
        held->numCards = count;
    RefreshCardDisplays();
}

bool BingoDataManager::CanCreditCards(Amount<int64_t> cards) const {
    // As the wallet refuses a payment below zero, past what the count can hold, or unreadable.
    const std::optional<int64_t> count = cards.Number();
    // Subtracting from the limit, rather than adding to the payment, keeps a huge payment from
    // overflowing. With 5 held, up to 2147483642 are accepted.
    return count && *count >= 0 && *count <= std::numeric_limits<int>::max() - std::max(NumberOfPrizeRoundCards(), 0);
}

int BingoDataManager::CreditCards(Amount<int64_t> cards, int heldBefore) {
    const int held = NumberOfPrizeRoundCards();
    if (!CanCreditCards(cards)) {
        Tarvel::Log(Format("BingoDataManager||CreditCards: refused a payment of {0} golden tickets", ForLog(cards)),
                    "WARN", "red", true);
        return 0;
    }
    // Taken, so it can be read.
    const int64_t count = *cards.Number();
    // Adds only what the count still lacks. With 10 held before and 5 paid, 12 held now gives 3
    // more, 15 gives none, and 8 gives 5 rather than 7, for no more than the payment is added. The
    // check above has refused negative payments, which `std::clamp` relies on: its upper bound
    // must not be below its lower one.
    const auto credited = static_cast<int>(std::clamp(int64_t{heldBefore} + count - held, int64_t{0}, count));
    if (credited > 0) AddCards(credited);
    return credited;
}

// The first match in list order, or null. An empty `shortCode` matches any round with the
// reporting code.
BingoRoundPtr BingoDataManager::GetBingoRoundWithShortCode(const std::string& reportingShortCode,
                                                           const std::string& shortCode) const {
    for (const BingoRoundPtr& round : bingoRounds)
        if (round->reportingShortCode == reportingShortCode && (shortCode.empty() || round->shortCode == shortCode))
            return round;
    return nullptr;
}

// A round to resume beats any other: showtime at "RESUME" wins over an open mega. Failing that,
// mega and then prize is taken if open. Showtime is the last resort whatever its status, so the
// result may be a round that is not open, or null.
BingoRoundPtr BingoDataManager::GetLiveBingoRound() const {
    const auto mega = GetBingoRoundWithShortCode(LASTCHANCE_QUALIFIER_SHORTCODE, "");
    const auto prize = GetBingoRoundWithShortCode(PRIZEROUND_QUALIFIER_SHORTCODE, "");
    const auto showtime = GetBingoRoundWithShortCode(SHOWTIME_QUALIFIER_SHORTCODE, "");
    for (const BingoRoundPtr& round : {mega, prize, showtime})
        if (round && round->buttonStatus == "RESUME") return round;
    return IsOpen(mega) ? mega : IsOpen(prize) ? prize : showtime;
}

// Works on a copy, so `bingoTournaments` keeps its order and its future entries. Those that end
// first come first, and equal ends keep their order.
std::vector<BingoTournamentPtr> BingoDataManager::GetActiveBingoTournaments() const {
    auto active = bingoTournaments;
    std::erase_if(active, [](const auto& each) { return each->startEpoch > Clock::UtcNow().ToUnixMilliseconds(); });
    std::ranges::stable_sort(active, {}, &BingoTournamentItemDataModel::endEpoch);
    return active;
}

BingoDataManager::Leaderboard
BingoDataManager::GetTournamentLeaderboardFromTournamentId(const std::string& tournamentId) const {
    const auto board = std::ranges::find(bingoTournamentLeaderboards, tournamentId, &Leaderboard::tournamentId);
    return board == bingoTournamentLeaderboards.end() ? Leaderboard() : *board;
}

// A position in `bingoRoundIcons`, whose `at` throws if there is no such entry; 0 is the fallback
// for other codes.
int BingoDataManager::ReportingShortCodeToIndex(std::string_view code) {
    return code == SHOWTIME_SHORTCODE ? 3 : code == PRIZEROUND_SHORTCODE ? 4 : 0;
}

// A position in `bingoTournamentIcons`, counted from 1: "DAILY" and "DAILY_TOURNAMENT" both give
// 3, and an unknown code gives 0.
int BingoDataManager::TournamentShortCodeToIndex(std::string_view code) {
    int index = 0;
    for (const std::string period : {"FLASH", "HOURLY", "DAILY", "WEEKLY", "MONTHLY"}) {
        ++index;
        if (code == period || code == period + "_TOURNAMENT") return index;
    }
    return 0;
}

// A qualifier shows the given icon only while both settings are on; with either off it shows the
// live one. Other codes are not affected.
Sprite BingoDataManager::IconOrLive(std::string_view code, const Sprite& icon) const {
    const bool showsCash = RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayInstantWin();
    return IsQualifierCode(code) && !showsCash ? liveBingoIcon : icon;
}

Sprite BingoDataManager::ReportingShortCodeToIcon(std::string_view code) const {
    return IconOrLive(code, bingoRoundIcons.at(ReportingShortCodeToIndex(code)));
}

Sprite BingoDataManager::TournamentShortCodeToIcon(std::string_view code) const {
    return IconOrLive(code, bingoTournamentIcons.at(TournamentShortCodeToIndex(code)));
}

// The costs are indexed by the number of cards, and a number outside the list starts from 0. A
// cost of 5, less a VIP factor of 2 and 1 ad watched, leaves 2.
int BingoDataManager::GetNeededVideos(std::string_view shortCode, int numCards) {
    if (IsTicketCode(shortCode)) return 0;
    const auto player = PlayerDataManager::Instance();
    const auto& costs = player->BingoCardWatchCost();
    int videos = numCards >= 0 && numCards < std::ssize(costs) ? costs[numCards].cost : 0;

    const auto& discounts = player->BingoCardVIPCostModifier();
    const auto discount =
        std::ranges::find(discounts, Text::ToLower(EnumName(player->VIPMetal())), &BingoWatchVIPFactorDataModel::metal);
    if (player->IsVIP() && discount != discounts.end()) videos -= discount->factor;
    if (player->HasWatchedBingoRewardAds()) videos -= Preferences::GetInt("BingoRewardAdsWatched", 0);
    return videos;
}
