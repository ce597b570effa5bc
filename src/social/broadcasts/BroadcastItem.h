#pragma once

#include "engine/Component.h"
#include "social/broadcasts/BroadcastsDataModel.h"

// TODO(social): the rest of the class.
class BroadcastItem : public Component {
public:
    void Init(const BroadcastsDataModel& /*broadcast*/) {}
};
