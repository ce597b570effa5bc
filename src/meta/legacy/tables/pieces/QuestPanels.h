/*
 * Plain data: a quest's texts, flags and icon, and a component that keeps three with an index.
 */
#pragma once

#include "engine/Component.h"

#include <array>

struct QuestDetails {
    std::string questTitle;
    std::string questDescription;
    std::string questProgress;
    // A quest starts out available, neither done nor claimed.
    bool isDone = false;
    bool isClaimed = false;
    bool isAvailable = true;
    Sprite rewardIcon;
    std::string localizationParam;
};

/// Holds three quests, for whoever shows them.
class QuestPanels : public Component {
public:
    std::array<QuestDetails, 3> quests;
    int index = 0;
};
