#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(slots-view): the rest of the class.
class SlotsHUD : public BaseOverlay<SlotsHUD> {
public:
    Node Tournament_HUD() const { return {}; }
    Node Paytable() const { return {}; }
    void OnClickPaytable() {}
    void SetAutoSpinCount(int /*count*/) {}
    void InitPiggyBankProgress(float /*fillPercent*/, bool /*canOpen*/) {}
};
