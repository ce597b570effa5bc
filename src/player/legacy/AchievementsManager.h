#pragma once

#include "engine/Component.h"

#include <map>

struct AchievementsData {
    std::string title;
    std::string description;
    /// In percent.
    double progress = 0;
    double target = 0;
    Sprite icon;
};

struct AchievementsSorting {
    std::vector<std::string> title;
};

/// Holds the achievements. Nothing in the app tracks any: whoever makes it fills it.
class AchievementsManager : public Component {
public:
    static inline Weak<AchievementsManager> instance;

    /// By title.
    std::map<std::string, AchievementsData> achievementsData;
    AchievementsSorting sorting;
    int completedAchievements = 0;

private:
    void OnCreate() override { instance = this; }
};
