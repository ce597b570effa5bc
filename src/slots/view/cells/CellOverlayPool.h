/*
 * Hands out pooled overlays: each is activated, placed at scale 1 whatever its last use left, then
 * set up by T's own Init.
 */
#pragma once

#include "shell/bases/BasePool.h"
#include "slots/view/cells/CellOverlay.h"

template <std::derived_from<CellOverlay> T>
class CellOverlayPool : public BasePool<T> {
protected:
    Weak<T> Place(Vector2 position) {
        const Weak<T> overlay = this->GetFromPool();
        overlay->SetActive(true);
        overlay->PlacePosition(position);
        overlay->Init();
        return overlay;
    }
};
