#pragma once

#include "shell/bases/MonoManager.h"

// TODO(store): the rest of the class.
class IAPManager : public MonoManager<IAPManager> {
public:
    bool ShowVIP = true;
    bool ShowMetalVIP = true;

    void RefreshShowMetalVIP() {}
};
