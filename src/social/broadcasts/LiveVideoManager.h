#pragma once

#include "engine/Component.h"

// TODO(social): the rest of the class.
class LiveVideoManager : public Component {
public:
    void ShutDown() {}
};
