#pragma once

#include "engine/Singleton.h"

/// Where a connection to the platform's achievements would be. The app reports none.
class GameServicesManager : public ComponentSingleton<GameServicesManager> {
public:
    void UpdatePlayerAchievement(const std::string& /*p_achievementID*/) {}
};
