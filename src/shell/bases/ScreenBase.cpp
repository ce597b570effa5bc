#include "shell/bases/ScreenBase.h"

#include "shell/startup/GameLoader.h"

#include <limits>

void ScreenBase::Open() {
    // Among screens of one sorting order, the one opened last is on top.
    if (!IsActive()) GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
    SetActive(true);
}

void ScreenBase::Close() {
    Unregister();
    SetActive(false);
    GetNode().Destroy();
}

Node ScreenBase::Parent() {
    return GameLoader::Instance() ? GameLoader::Instance()->GetNode() : Node();
}
