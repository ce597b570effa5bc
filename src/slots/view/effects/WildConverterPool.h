#pragma once

#include "slots/view/cells/CellOverlayPool.h"

class WildConverterObject : public CellOverlay {
public:
    void Init();
};

/// Marks the cells that have just turned wild.
class WildConverterPool : public CellOverlayPool<WildConverterObject> {
public:
    void PlaceObject(Vector2 p_pos) { Place(p_pos); }
};
