#pragma once

#include "shell/bases/MonoManager.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "social/broadcasts/LiveVideoManager.h"

// TODO(social): the rest of the class.
class BroadcastDataManager : public MonoManager<BroadcastDataManager> {
public:
    bool BroadcastsNeedsRefresh() { return false; }
    Routine UpdateBroadcastsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    const BroadcastsDataModel* GetCurrentOrComingSoonBroadcast() const { return nullptr; }
    void InitBroadcasts(const std::vector<BroadcastsDataModel>& /*active*/,
                        const std::vector<BroadcastsDataModel>& /*comingSoon*/) {}

    Weak<LiveVideoManager> liveVideoManager;
};
