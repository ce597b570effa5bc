#pragma once

#include "bingo/data/BingoListModels.h"
#include "engine/Component.h"

// TODO(bingo): the rest of the class.
class BingoItem : public Component {
public:
    void Init(const std::shared_ptr<BingoItemDataModel>& round,
              const std::shared_ptr<BingoTournamentItemDataModel>& /*tournament*/, bool /*fromWhatsHot*/) {
        data = round;
    }

    std::shared_ptr<BingoItemDataModel> data;
    bool isActiveish = false;
};
