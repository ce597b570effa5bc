// Joining, up to the player's consent: what an entry costs, and what they are asked.
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/support/Tools.h"
#include "store/IAPManager.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"

using TournamentRules::BuyTypes;

namespace {

// Strictly less than this brings the warning: 9.9 minutes left asks, exactly 10 does not.
constexpr double endsSoonMinutes = 10;
// The pause between a "Yes" to the warning and the next try at joining, which may open a question
// on the same overlay.
constexpr float secondsAfterWarning = 1;
// The fallback for the number of ads that goes unmentioned beside other costs: with 2, a price
// with 2 ads does not name them and one with 3 does.
constexpr int defaultAdThreshold = 2;

/// The shop's tab for the first currency of which the player has too little.
std::optional<std::string> MissingCurrencyTab(const TournamentPrice& cost) {
    // Golden tickets are checked first, then coins, then diamonds, so a player short of all three
    // is sent to "credits". No value means that every currency suffices; ads are not looked at.
    const auto player = PlayerDataManager::Instance();
    if (cost.pCard > 0 && BingoDataManager::Instance()->NumberOfPrizeRoundCards() < cost.pCard) return "credits";
    // The cast keeps both sides signed 64-bit, so the comparison does not depend on mixed signs.
    if (cost.cur3 > 0 && static_cast<int64_t>(player->Coins()) < cost.cur3) return "coins";
    if (cost.cur4 > 0 && player->Diamonds() < cost.cur4) return "booster";
    return std::nullopt;
}

// VIP players watch no ads, so a price in ads costs them nothing.
bool CostsAds(const TournamentPrice& cost) {
    return cost.rewardedVideo > 0 && !PlayerDataManager::Instance()->IsVIP();
}

Action OpenShop(std::string tab, std::string activationLocation = "Tournament Entry") {
    // Captures copies of both strings, since the action runs when a button is pressed, long after
    // the caller has returned.
    return [=] { ShopOverlay::Instance()->OpenTab(tab, activationLocation); };
}

void Ask(const std::string& title, const std::string& message, const std::string& okay, const std::string& close,
         Action onOkay, Action onClose = {}) {
    PromptQuestionOverlay::Instance()->Open(title, message, okay, close, onOkay, onClose, false, false, true);
}

void ReportMissingCurrency(const ActiveTournamentDataModel& tournament) {
    constexpr auto title = "Not Enough Currency";
    if (!RemoteSettings::ShopShowGoldenTickets(true))
        return PromptOverlay::Instance()->Open(title, RemoteSettings::BingoGoldenTicketRequiredShopGTDisabled());

    // Ads are not asked for, as they cannot be what is missing. Some currency count is above zero
    // whenever MissingCurrencyTab has named a tab, so the text has at least one part.
    const std::string cost = TournamentDataManager::GetBuyInCurrencyString(tournament, false);
    Ask(title, Format(RemoteSettings::TournamentBuyInCheckPromptText(), cost), "Open Shop", "Close",
        OpenShop(TournamentDataManager::GetShopTabBasedOnMissingCurrency(tournament)));
}

void ReportAdFailure(const std::string& status) {
    // Only these three statuses are explained to the player; any other ends the attempt without a
    // prompt. "dismissed" gets the wording for not watching, the two failures that for not being
    // able to.
    const bool dismissed = status == "dismissed";
    if (!dismissed && status != "load_failed" && status != "display_failed") return;

    using namespace RemoteSettings;
    constexpr auto title = "Tournament Error";
    if (IAPManager::Instance()->ShowVIP)
        PromptQuestionOverlay::Instance()->Open(
            title, dismissed ? TournamentPromptDidNotWatch() : TournamentPromptCouldNotWatch(), "Join VIP", "No Thanks",
            OpenShop("vip", "tournament_entry"));
    else
        PromptOverlay::Instance()->Open(title, dismissed ? TournamentPromptDidNotWatchNoVIP()
                                                         : TournamentPromptCouldNotWatchNoVIP());
}

} // namespace

bool TournamentDataManager::CanBuyIn(const ActiveTournamentDataModel& tournament) {
    const auto price = tournament.Price();
    // Ads do not count against the player here: a price in ads alone can always be bought into.
    return price && !MissingCurrencyTab(*price);
}

std::string TournamentDataManager::GetShopTabBasedOnMissingCurrency(const ActiveTournamentDataModel& tournament) {
    const auto price = tournament.Price();
    // "coins" answers both for a price that cannot be read and for one that the player can already
    // pay.
    return (price ? MissingCurrencyTab(*price) : std::nullopt).value_or("coins");
}

std::string TournamentDataManager::GetBuyInCurrencyString(const ActiveTournamentDataModel& tournament, bool showAds) {
    // Nothing of a price that cannot be read; such a tournament is not offered.
    const std::optional<TournamentPrice> price = tournament.Price();
    if (!price) return "";
    const TournamentPrice& cost = *price;
    std::vector<std::string> parts;
    // The raw count decides whether the part appears and whether it is plural, while `amount` is
    // only the text shown, perhaps shortened. A count of 1 gives "1 coin", 5000 gives "5,000
    // coins" and 0 adds nothing.
    const auto add = [&](int64_t count, const std::string& amount, const char* noun) {
        if (count > 0) parts.push_back(Format("{0} {1}{2}", amount, noun, count == 1 ? "" : "s"));
    };
    const bool shortens = RemoteSettings::TournamentUsePromptConversion();
    add(cost.cur3, shortens ? Tools::ConvertChips(cost.cur3, false) : Grouped(cost.cur3), "coin");
    add(cost.cur4, Grouped(cost.cur4), "diamond");
    add(cost.pCard, ToText(cost.pCard), "Golden Ticket");
    // With no currency in the price, ads are named whatever the threshold or `showAds` say, so
    // that the cost is not blank. Beside a currency they need both `showAds` and a count above the
    // threshold.
    if (parts.empty() ||
        (showAds && cost.rewardedVideo > RemoteSettings::TournamentPromptAdThreshold(defaultAdThreshold)))
        add(cost.rewardedVideo, ToText(cost.rewardedVideo), "ad");

    // Returns early because the line below needs a last element. Three parts come out as "5,000
    // coins, 10 diamonds and 1 Golden Ticket": commas up to the last, then "and".
    if (parts.size() < 2) return Text::Join(parts, "");
    return Text::Join({parts.begin(), parts.end() - 1}, ", ") + " and " + parts.back();
}

// The order of the branches matters. A round to resume goes first and skips the checks of price,
// funds and time; the price must be known to be readable before the branches below it use it.
void TournamentDataManager::JoinTournament(const Tournament& tournament, bool timeOverride) {
    const std::optional<TournamentPrice> price = tournament->Price();
    if (tournament->rebuyStatus == TournamentRules::resume) {
        StartRoutine(TournamentDetailsRequest(tournament, "continued"));
    } else if (!price) {
        PromptOverlay::Instance()->Open(
            "Tournament Error",
            "An error occurred getting this tournament's info. Please try again or reload the tournament page.");
    } else if (!CanBuyIn(*tournament)) {
        ReportMissingCurrency(*tournament);
    } else if (!timeOverride && TournamentRules::TimeUntil(tournament->endEpoch).TotalMinutes() < endsSoonMinutes) {
        PromptQuestionOverlay::Instance()->Open(
            "Tournament Ends Soon", "The tournament ends in less than 10 mintues.\nDo you still want to join?", "Yes",
            "No",
            Guard([this, tournament] { StartRoutine(JoinTournamentWait(tournament, true, secondsAfterWarning)); }));
    } else if (BuyTypes(*price).empty() && !CostsAds(*price)) {
        // Nothing to pay and nothing to watch, so no question is asked. A VIP whose price is 3 ads
        // and no currency also comes this way and is recorded as "free".
        StartRoutine(TournamentDetailsRequest(tournament, "free"));
    } else {
        AskToEnter(tournament, *price);
    }
}

Routine TournamentDataManager::JoinTournamentWait(Tournament tournament, bool timeOverride, float secondsToWait) {
    co_await Seconds(secondsToWait);
    // Starts the whole decision again, so the price and the player's funds are checked afresh
    // after the wait. The caller passes `timeOverride` as true, or the same warning would return.
    JoinTournament(tournament, timeOverride);
}

void TournamentDataManager::AskToEnter(const Tournament& tournament, const TournamentPrice& price) {
    const bool showAdWatches = CostsAds(price);
    // VIP is offered only to a player who would have to watch ads, and only while the store shows
    // it. The message and the buttons both depend on this one value and so agree.
    const bool offersVip = showAdWatches && IAPManager::Instance()->ShowVIP;
    const std::string title = Format("{0} Tournament Entry", GetTournamentTypeTitle(tournament->reportingShortCode));
    const std::string message =
        Format(RemoteSettings::TournamentEntryPromptText(), GetBuyInCurrencyString(*tournament, showAdWatches),
               offersVip ? " Join the VIP Club to skip all tournament ads!" : "");
    // Captures the price and the ad decision as they were when the question was asked, so the
    // answer is carried out on the terms that were shown.
    const Action enter = Guard([this, tournament, price, showAdWatches] {
        if (showAdWatches)
            OnWatch(tournament, price);
        else
            StartRoutine(BuyInToTournament(tournament, price));
    });

    // With the VIP offer, the second button opens the shop instead of merely declining.
    if (offersVip)
        Ask(title, message, RemoteSettings::TournamentEntryAdEnterButtonText(), "Join VIP!", enter, OpenShop("vip"));
    else
        Ask(title, message, "Yes", "No", enter);
}

void TournamentDataManager::OnWatch(const Tournament& tournament, const TournamentPrice& price) {
    AdsManager::Instance()->ShowMultipleRewardAd(
        "TOURNAMENT_ENTRY", price.rewardedVideo,
        Guard([this, tournament, price](bool success, int /*watched*/, const std::string& status) {
            if (!success) return ReportAdFailure(status);
            // Runs once the ads have been watched. With no currency in the price there is nothing
            // to post as a buy-in, so the details are asked for directly.
            StartRoutine(BuyTypes(price).empty() ? TournamentDetailsRequest(tournament, "ads")
                                                 : BuyInToTournament(tournament, price));
        }));
}
