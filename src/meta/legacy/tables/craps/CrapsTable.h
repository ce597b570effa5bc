#pragma once

#include "meta/legacy/tables/craps/CrapsDie.h"
#include "meta/legacy/tables/craps/CrapsPointChipController.h"
#include "meta/legacy/tables/craps/CrapsSwipeToRollAdjuster.h"

/// A table to throw the dice on. The pieces choose nothing, so the table draws each roll and keeps the point.
class CrapsTable : public Component {
public:
    void Roll();
    int Point() const { return m_point; }

private:
    static constexpr float throwForce = 0.25f;

    Weak<CrapsDie> firstDie = Field("firstDie");
    Weak<CrapsDie> secondDie = Field("secondDie");
    Weak<CrapsPointChipController> pointChip = Field("pointChip");
    Weak<CrapsSwipeToRollAdjuster> swipeHint = Field("swipeHint");
    Button rollButton{this, "rollButton", &CrapsTable::Roll};
    Button closeButton{this, "closeButton", [this] { GetNode().Destroy(); }};
    int m_point = 0;
};
