#pragma once

#include "shell/bases/MonoManager.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "social/broadcasts/LiveVideoManager.h"

// TODO(social): the rest of the class.
class BroadcastDataManager : public MonoManager<BroadcastDataManager> {
public:
    void InitBroadcasts(const std::vector<BroadcastsDataModel>& /*active*/,
                        const std::vector<BroadcastsDataModel>& /*comingSoon*/) {}

    Weak<LiveVideoManager> liveVideoManager;
};
