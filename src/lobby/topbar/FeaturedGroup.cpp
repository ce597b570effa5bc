/*
 * Spreads records over a fixed set of tiles, shows or hides those tiles, and slides the group in
 * while pictures are awaited. The slide is guarded by featuredIsAnimating, which only its
 * completion clears.
 */
#include "lobby/topbar/FeaturedGroup.h"

#include "engine/Tween.h"

void FeaturedGroup::Fill(const std::vector<FeaturedDataModel>& records) {
    // Tiles without a record are reset too: with two records and three tiles, the third gets
    // nullopt and keeps nothing from an earlier fill.
    for (size_t index = 0; index < featuredContent.size(); ++index)
        featuredContent[index]->Init(index < records.size() ? std::optional(records[index]) : std::nullopt);
}

void FeaturedGroup::ShowReadyTiles() {
    for (const auto& tile : featuredContent)
        tile->SetActive(tile->IsReady());
}

void FeaturedGroup::HideFrom(size_t first) {
    for (size_t index = first; index < featuredContent.size(); ++index)
        featuredContent[index]->SetActive(false);
}

bool FeaturedGroup::IsAnyShowing() const {
    return std::ranges::any_of(featuredContent, [](const auto& tile) { return tile->IsActive(); });
}

void FeaturedGroup::SlideInIfIncomplete() {
    const auto awaitsPicture = [](const auto& tile) { return tile->AwaitsPicture(); };
    if (featuredIsAnimating || std::ranges::none_of(featuredContent, awaitsPicture)) return;

    featuredIsAnimating = true;
    // Moves the group out at once, because the tween begins only after its delay and the tiles
    // would otherwise stay in view until then.
    OnUpdateFeaturedSalesTween(hiddenOffset);
    Tween::Value(
        this, hiddenOffset, restingOffset,
        {.time = 0.5f, .delay = 1, .ease = Ease::InOutCubic, .onComplete = [this] { OnCompleteFeaturedSalesTween(); }},
        [this](float offset) { OnUpdateFeaturedSalesTween(offset); });
}

void FeaturedGroup::OnUpdateFeaturedSalesTween(float offset) {
    GetNode().Set("offset", offset);
}

void FeaturedGroup::OnCompleteFeaturedSalesTween() {
    OnUpdateFeaturedSalesTween(restingOffset);
    featuredIsAnimating = false;
}
