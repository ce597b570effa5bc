#pragma once

#include "lobby/news/FeaturedDataModel.h"
#include "shell/bases/BaseGameBundleOverlay.h"

class NewsFeedItem;

/// The news of the last thirty days, some with a promo code to claim.
class NewsFeedOverlay : public BaseGameBundleOverlay<NewsFeedOverlay> {
public:
    void Open() override;
    void Close() override;

    void SetInteractable(bool status);

private:
    bool OpensWhileClosing() const override { return true; }
    void GetNewsFeedItems();
    void ClearNewsFeedItems();
    Routine GetNewsItemsAsync();
    Weak<NewsFeedItem> AddNewsFeedItem(const FeaturedDataModel& record);
    /// The list is ready: it shows its rows, or says that there are none.
    void RefreshHolder();
    void LoadingOff() { m_loading.SetActive(false); }
    void ShowEmptyNewsFeed() { m_EmptyNewsFeed.SetActive(true); }

    Node newsList{this, "newsList"};
    Node m_loading{this, "m_loading"};
    Node m_EmptyNewsFeed{this, "m_EmptyNewsFeed"};
    Button closeButton{this, "closeButton", &NewsFeedOverlay::Close};

    std::vector<Weak<NewsFeedItem>> m_newsFeedItems;
    RoutineHandle m_loadRoutine;
};
