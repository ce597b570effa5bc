/*
 * Turns each haptic request into a record named after it, with no vibration and no state of its
 * own.
 */
#pragma once

#include "platform/Haptics.h"
#include "platform/standins/StandIn.h"

class HapticsStandIn : public Haptics, public StandIn {
public:
    HapticsStandIn() : StandIn("haptics") {}

    void Selection() override { Record("Selection"); }
    void MediumImpact() override { Record("MediumImpact"); }
    void HeavyImpact() override { Record("HeavyImpact"); }
};
