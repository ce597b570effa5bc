#pragma once

#include "engine/Component.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

// TODO(prizes): the rest of the class.
class InstantWinItem : public Component {
public:
    void Init(const SlotsDataManager::FeaturedSlotMachineDataModel& machine, bool /*fromWhatsHot*/) { data = machine; }

    std::optional<SlotsDataManager::FeaturedSlotMachineDataModel> data;
};
