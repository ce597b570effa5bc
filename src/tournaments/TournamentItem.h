#pragma once

#include "engine/Component.h"
#include "tournaments/TournamentModels.h"

// TODO(tournaments): the rest of the class.
class TournamentItem : public Component {
public:
    void Init(const std::shared_ptr<ActiveTournamentDataModel>& /*tournament*/, bool /*fromWhatsHot*/) {}

    bool isActiveish = false;
};
