#pragma once

#include "shell/bases/BaseOverlay.h"

/// The rules of winning real prizes. Any text can be reworded, and any section hidden, remotely.
class HowToWinOverlay : public BaseOverlay<HowToWinOverlay> {
public:
    void Open() override;
    void Close() override;

private:
    bool OpensWhileClosing() const override { return true; }

    Label headerText{this, "headerText"};
    Node generalReference{this, "generalReference"};
    Node sweepstakesReference{this, "sweepstakesReference"};
    Node slotsReference{this, "slotsReference"};
    Node bingoReference{this, "bingoReference"};
    Node tournamentsReference{this, "tournamentsReference"};
    Button closeButton{this, "closeButton", &HowToWinOverlay::Close};
};
