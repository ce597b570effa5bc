#pragma once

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
    void ClearNewsFeedItems();
    Routine GetNewsItemsAsync();

    Node newsList{this, "newsList"};
    Node m_loading{this, "m_loading"};
    Node m_EmptyNewsFeed{this, "m_EmptyNewsFeed"};
    Button closeButton{this, "closeButton", &NewsFeedOverlay::Close};

    std::vector<Weak<NewsFeedItem>> m_newsFeedItems;
    RoutineHandle m_loadRoutine;
};
