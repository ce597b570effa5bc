/*
 * Tells whether news are offered and how many of their promo codes the player has yet to claim.
 */
#include "lobby/news/News.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"

bool News::IsOffered() {
    return RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayInstantWin() &&
           RemoteSettings::ShouldDisplayNews();
}

Routine News::FetchClaimedPromoCodes(NewsFeedItems::PromoCodesResponseModel& claimed) {
    const std::string query =
        FormatPath("player-id={0}&type=claimed&days=7", PlayerDataManager::Instance()->PlayerId());
    // The callback writes through the reference, so claimed has to outlive the request.
    return AWSController::Instance()->SignedGetAsync("promocodes", query, [&claimed](const Json& reply) {
        if (AWSResponseModels::Succeeded(reply)) ReadJson(reply, claimed);
    });
}

// Codes must match exactly, case included. Two items with the same unclaimed code count as two,
// and an empty claimed list leaves each promo item counted.
int News::CountUnclaimed(const std::vector<FeaturedDataModel>& news,
                         const std::vector<NewsFeedItems::PromoCodeDataModel>& claimed) {
    return static_cast<int>(std::ranges::count_if(news, [&claimed](const FeaturedDataModel& item) {
        return item.action == "claimpromo" &&
               std::ranges::find(claimed, item.arg1, &NewsFeedItems::PromoCodeDataModel::promoCode) == claimed.end();
    }));
}
