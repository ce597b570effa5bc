/*
 * Builds the list of recent news each time the overlay opens. Open shows the loading sign and
 * starts a routine that copies the news, awaits the claimed promo codes, then adds a row for each
 * recent record and takes the sign away. The rows are held weakly in m_newsFeedItems, which is
 * emptied together with their nodes.
 */
#include "lobby/news/NewsFeedOverlay.h"

#include "engine/world/Clock.h"
#include "lobby/news/InAppContentDataManager.h"
#include "lobby/news/News.h"
#include "lobby/news/NewsFeedItem.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"

namespace {

constexpr double daysListed = 30;

bool IsRecent(const FeaturedDataModel& record) {
    // Exactly thirty days still count, a start in the future gives a negative age and passes, and
    // a missing start counts as 1970 and is left out.
    return (Clock::UtcNow() - DateTime::FromUnixMilliseconds(record.startEpoch.value_or(0))).TotalDays() <= daysListed;
}

} // namespace

void NewsFeedOverlay::Open() {
    BaseGameBundleOverlay::Open();
    m_EmptyNewsFeed.SetActive(false);
    m_loading.SetActive(true);
    GetNewsFeedItems();
    EventManager::Instance()->Record_Player_OpenNews();
}

void NewsFeedOverlay::GetNewsFeedItems() {
    ClearNewsFeedItems();
    // A load still waiting from an earlier opening would otherwise add its rows to this list.
    m_loadRoutine.Stop();
    m_loadRoutine = StartRoutine(GetNewsItemsAsync());
}

void NewsFeedOverlay::Close() {
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    EventManager::Instance()->Record_Player_CloseNews();
}

void NewsFeedOverlay::SetInteractable(bool status) {
    for (const auto& row : m_newsFeedItems)
        row->SetInteractable(status);
}

void NewsFeedOverlay::ClearNewsFeedItems() {
    for (const auto& row : std::exchange(m_newsFeedItems, {}))
        row->GetNode().DestroyNow();
}

Routine NewsFeedOverlay::GetNewsItemsAsync() {
    const std::vector<FeaturedDataModel> news = InAppContentDataManager::Instance()->NewsContent();
    NewsFeedItems::PromoCodesResponseModel claimed;
    co_await News::FetchClaimedPromoCodes(claimed);
    // The list is built all the same; with no claimed codes known, each promo row stays claimable.
    if (!claimed.status) PromptOverlay::Instance()->Open("Error", "There was an error getting your claimed promos.");

    for (const FeaturedDataModel& record : news) {
        if (!IsRecent(record)) continue;
        const auto row = AddNewsFeedItem(record);
        // Counting over this one record gives 0 when its code is already claimed.
        if (record.action == "claimpromo" && !record.arg1.empty())
            row->SetButtonState(News::CountUnclaimed({record}, claimed.data) == 0, true, false);
    }
    RefreshHolder();
}

Weak<NewsFeedItem> NewsFeedOverlay::AddNewsFeedItem(const FeaturedDataModel& record) {
    const auto row = m_newsFeedItems.emplace_back(Instantiate<NewsFeedItem>(newsList));
    row->BindData(record);
    return row;
}

void NewsFeedOverlay::RefreshHolder() {
    LoadingOff();
    if (m_newsFeedItems.empty()) ShowEmptyNewsFeed();
}
