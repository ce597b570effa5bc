/*
 * Sets the hint's x to 0.2 off an iPad, keeping its y.
 */
#include "meta/legacy/tables/craps/CrapsSwipeToRollAdjuster.h"

#include "shell/startup/GameLoader.h"

void CrapsSwipeToRollAdjuster::OnStart() {
    if (!GameLoader::Instance()->isIpad) GetNode().SetLocalPosition({0.2f, GetNode().LocalPosition().y});
}
