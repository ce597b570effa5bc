/*
 * Keeps the unread badges and the featured tiles up to date. Entering the lobby clears the badges
 * and starts RefreshBadges, which loads a batch from the backend, hands its products to
 * InAppContentDataManager and then fills the tiles, the social badge and the news badge from it.
 * GetUnreadInidcatorSocial counts the social badge from the full lists instead. Changes to the
 * tiles end in CheckForHasFeaturedActive, which sets the flag and has the open lobbies rearrange
 * themselves.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "backend/AWSController.h"
#include "backend/models/BatchModels.h"
#include "bingo/lobby/BingoLobby.h"
#include "core/Format.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/InAppContentDataManager.h"
#include "lobby/news/News.h"
#include "lobby/topbar/FeaturedGroup.h"
#include "lobby/topbar/footer/UnreadBadge.h"
#include "platform/MarketingSdk.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Profile.h"
#include "social/InboxDataManager.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/Tutorials.h"

namespace {

void ReportCount(const std::string& property, int count) {
    Service<MarketingSdk>().UserUpdate({{property, std::to_string(count)}});
}

// A failed reply, or one whose data is not an array, counts as 0. The caller can't tell it from an
// empty list, so the badge is then updated to none.
int CountRecords(const Json& reply, const std::function<bool(const Json& record)>& counts) {
    const Json& records = Member(reply, "data");
    if (!AWSResponseModels::Succeeded(reply) || !records.is_array()) return 0;
    return static_cast<int>(std::count_if(records.begin(), records.end(), counts));
}

bool IsUnclaimedGift(const Json& gift) {
    return Member(gift, "claimStatus") == "unclaimed";
}

// Both fields must match: other kinds of message, and cash prizes in another state, are left out
// of the badge.
bool IsUnclaimedCash(const Json& message) {
    return Member(message, "type") == "CASH_PRIZE" && Member(message, "recordStatus") == "CASH_UNCLAIMED";
}

} // namespace

void TopBarHUD::InitUnreadIndicatorsAndFriends() {
    // Comes before the requests, so that a count they bring back is not overwritten by this reset.
    UpdateAllUnreadIndicators(false, -1, false, -1, false, -1);
    StartRoutine(RefreshBadges());
    StartRoutine(InboxDataManager::Instance()->GetFriendsAndSuggestedFriends());
    CollectiblesManager::Instance()->GetUnreadInidcatorCollectibles();
}

Routine TopBarHUD::RefreshBadges() {
    AWSResponseModels::BatchBadgeResponseModel batch;
    co_await AWSController::Instance()->SignedGetAsync(
        FormatPath("batch/badges/{0}", PlayerDataManager::Instance()->PlayerId()), "",
        [&batch](const Json& reply) { ReadJson(reply, batch); });
    // Without a usable batch the tiles stay as they are, and the news is not counted.
    if (!batch.status || !batch.data) co_return;

    // Has to come first: InitFeaturedContent and CountUnreadNews both read their content back from
    // this manager.
    InAppContentDataManager::Instance()->InitInAppContent(batch.data->featuredProducts);
    if (MainLobbyOverlay::IsShown()) MainLobbyOverlay::Exist()->PlaceBanners();
    InitFeaturedContent();
    // Counts that cannot be read, or whose sum passes the badge, leave it as it was.
    if (const std::optional<int> unread = Together(batch.data->gifts, batch.data->inbox).Number())
        socialNotif->Update(*unread > 0, *unread);
    co_await CountUnreadNews();
}

Routine TopBarHUD::CountUnreadNews() {
    // A copy of the list, so it stays valid and unchanged across the wait below, even if new
    // content arrives meanwhile.
    const std::vector<FeaturedDataModel> news = InAppContentDataManager::Instance()->NewsContent();
    NewsFeedItems::PromoCodesResponseModel claimed;
    co_await News::FetchClaimedPromoCodes(claimed);
    const int unread = News::CountUnclaimed(news, claimed.data);
    newsNotif->Update(unread > 0, unread);
    ReportCount("unreadNewsItems", unread);
}

Routine TopBarHUD::GetUnreadInidcatorSocial() {
    const bool countsCash = RemoteSettings::ShouldDisplayCash();
    const std::string playerId = PlayerDataManager::Instance()->PlayerId();
    Pending<Json> gifts;
    Pending<Json> inbox;
    // Both requests are made before either is awaited, so the second doesn't wait for the first
    // reply.
    AWSController::Instance()->SignedGet(FormatPath("gifts/list/{0}", playerId), "type=received&days=30", gifts);
    AWSController::Instance()->SignedGet(FormatPath("inbox/{0}", playerId), "days=30", inbox);

    const Json giftsReply = co_await gifts;
    const Json inboxReply = co_await inbox;
    // Two unclaimed gifts and one unclaimed cash prize give 3, or 2 where cash is not displayed.
    // The inbox is requested and awaited in both cases.
    const int unread =
        CountRecords(giftsReply, IsUnclaimedGift) + (countsCash ? CountRecords(inboxReply, IsUnclaimedCash) : 0);
    socialNotif->Update(unread > 0, unread);
    ReportCount("unreadInboxItems", unread);
}

void TopBarHUD::UpdateAllUnreadIndicators(std::optional<bool> unreadNews, int unreadNewsAmount,
                                          std::optional<bool> unreadInbox, int unreadInboxAmount,
                                          std::optional<bool> unreadCollection, int unreadCollectionAmount) {
    newsNotif->Update(unreadNews, unreadNewsAmount);
    socialNotif->Update(unreadInbox, unreadInboxAmount);
    collectionNotif->Update(unreadCollection, unreadCollectionAmount);
}

void TopBarHUD::DecrementAllUnreadIndicators(std::optional<bool> readNews, std::optional<bool> readInbox,
                                             std::optional<bool> readCollection) {
    newsNotif->Decrement(readNews);
    socialNotif->Decrement(readInbox);
    collectionNotif->Decrement(readCollection);
}

void TopBarHUD::InitFeaturedContent() {
    featuredGroup->Fill(InAppContentDataManager::Instance()->FeaturedContent());
    ShowFeaturedContent();
}

void TopBarHUD::ShowFeaturedContent() {
    // While a tutorial runs, a request to show the tiles hides them instead, and the flag and the
    // lobbies follow.
    if (Tutorials::IsAnyRunning()) return HideFeaturedContent();
    featuredGroup->ShowReadyTiles();
    // Narrows down what ShowReadyTiles has just shown, so it must come after it: a slot tournament
    // leaves room for the first tile only. The flag is worked out last, from what is left.
    if (Profile::GetGameMode() == GameMode::Slots && Profile::GetOnTournament() > 0) featuredGroup->HideAllButFirst();
    CheckForHasFeaturedActive();
}

void TopBarHUD::HideFeaturedContent() {
    featuredGroup->HideAll();
    CheckForHasFeaturedActive();
}

void TopBarHUD::CheckForHasFeaturedActive() {
    // Set before AdjustMenus, which reads the flag itself and calls the lobbies that leave room by
    // it.
    hasFeaturedActive = featuredGroup->IsAnyShowing();
    AdjustMenus();
}

void TopBarHUD::AdjustMenus() {
    if (hasFeaturedActive) featuredGroup->SlideInIfIncomplete();
    // Only lobbies that are shown are told; the others are skipped, not opened.
    if (MainLobbyOverlay::IsShown()) MainLobbyOverlay::Exist()->AdjustMenusForFeaturedSale(false);
    if (TournamentLobby::IsShown()) TournamentLobby::Exist()->AdjustMenus();
    if (BingoLobby::IsShown()) BingoLobby::Exist()->AdjustMenus();
    if (SweepstakesLobby::IsShown()) SweepstakesLobby::Exist()->AdjustMenus();
}
