#pragma once

#include "shell/bases/BaseOverlay.h"

/// The strip over the reels that says what this machine's wilds do.
class SlotsMessageOverlay : public BaseOverlay<SlotsMessageOverlay> {
public:
    void Open() override;

private:
    bool OpensWhileClosing() const override { return true; }

    Node m_holder{this, "m_holder"};
};
