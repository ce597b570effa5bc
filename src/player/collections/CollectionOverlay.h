#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

class CollectionItemHandler;

/// The collections, one to a row.
class CollectionOverlay : public BaseGameBundleOverlay<CollectionOverlay> {
public:
    CollectionOverlay();

    void Open() override;
    void Close() override;
    /// Redraws every row.
    void Init();

private:
    /// In the order of `CollectiblesType`.
    std::vector<Weak<CollectionItemHandler>> collections = Field("collections");
    std::vector<Node> rewardObjects = Field("rewardObjects");
    Button closeButton{this, "closeButton", &CollectionOverlay::Close};
};
