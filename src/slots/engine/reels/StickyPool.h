#pragma once

#include "slots/view/cells/CellOverlayPool.h"

class StickyObject : public CellOverlay {
public:
    void Init();
};

/// The wilds that stay put during free spins.
class StickyPool : public CellOverlayPool<StickyObject> {
public:
    /// Nothing where a wild is pinned already.
    void PlaceObject(Vector2 p_pos);
};
