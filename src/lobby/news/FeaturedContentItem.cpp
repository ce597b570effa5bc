#include "lobby/news/FeaturedContentItem.h"

#include "lobby/topbar/TopBarHUD.h"

void FeaturedContentItem::OnReadinessChanged() {
    // The top bar knows when tiles must stay hidden, and has to make room for them.
    TopBarHUD::Instance()->ShowFeaturedContent();
}
