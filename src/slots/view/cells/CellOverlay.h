#pragma once

#include "engine/Component.h"

/// A pooled piece of the machine's art that is laid over one cell.
class CellOverlay : public Component {
public:
    void PlacePosition(Vector2 p_pos) {
        GetNode().SetScale(1);
        GetNode().SetPosition(p_pos);
    }

protected:
    /// One that is used again keeps the art that it has.
    void Dress(const Template& art) {
        if (GetNode().ChildCount() == 0) art.Instantiate(GetNode());
    }
};
