#pragma once

#include "shell/bases/MonoManager.h"

// TODO(lobby): the welcome banners themselves; only the counter and flags that the player tags move are here.
class BannerManager : public MonoManager<BannerManager> {
public:
    void Init() { showfirstbanner = false; }

    int m_currentSession = 1;
    int m_finalSession = 0;
    bool showfirstbanner = false;
    bool initial_show = false;
};
