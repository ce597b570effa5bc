/*
 * Gathers the flyers that the top bar draws on for its rewards, one pool for each streamed
 * currency and a single flyer for items.
 */
#pragma once

#include "lobby/topbar/rewards/AnimationObjectPool.h"

/// The canvas that rewards fly across.
class FlyInLayer : public Component {
public:
    Weak<AnimationObjectPool> m_coinPool = Field("m_coinPool");
    Weak<AnimationObjectPool> m_diamondPool = Field("m_diamondPool");
    Weak<AnimationObjectPool> m_entryPool = Field("m_entryPool");
    Weak<AnimationObjectPool> m_goldenTicketPool = Field("m_goldenTicketPool");
    /// Also carries collectibles.
    Weak<AnimationObject> m_furnitureAnimation = Field("m_furnitureAnimation");

private:
    void OnCreate() override {
        // One stream releases at most ten icons, and none of these sizes is below that.
        m_coinPool->InitPool(15);
        m_diamondPool->InitPool(10);
        m_entryPool->InitPool(10);
    }
};
