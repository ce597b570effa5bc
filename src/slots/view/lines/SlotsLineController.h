#pragma once

#include "slots/view/lines/SlotsLine.h"

/// The paylines of the loaded machine.
class SlotsLineController : public Component {
public:
    void Init(int p_lineCount);
    /// Fades every line out.
    void ResetAll();
    void ActivateLine(int p_line) { m_slotLines.at(p_line)->Activate(); }
    void DeactivateLine(int p_line) { m_slotLines.at(p_line)->Deactivate(); }

private:
    std::vector<Weak<SlotsLine>> m_slotLines;
};
