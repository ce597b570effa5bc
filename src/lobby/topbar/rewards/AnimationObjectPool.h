#pragma once

#include "lobby/topbar/rewards/AnimationObject.h"
#include "shell/bases/BasePool.h"

/// The flying icons of one kind. It makes a new one only while all the others are in the air.
class AnimationObjectPool : public BasePool<AnimationObject> {
public:
    void ReleaseAnimationObject(Vector2 p_initial, Vector2 p_target) {
        const Weak<AnimationObject> icon = GetFromPool();
        icon->Animate(p_initial, p_target, [this, icon] { ReturnToPool(icon); });
    }
};
