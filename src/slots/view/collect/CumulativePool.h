#pragma once

#include "slots/view/cells/CellOverlayPool.h"

class CumulativeObject : public CellOverlay {
public:
    void Init();
    void AnimateMovement();

private:
    void DoneAnimation() { SetActive(false); }
};

/// The collected symbols, on their way from the reels to the bar.
class CumulativePool : public CellOverlayPool<CumulativeObject> {
public:
    static constexpr float flightSeconds = 2;

    void PlaceObject(Vector2 p_pos) { Place(p_pos)->AnimateMovement(); }
};
