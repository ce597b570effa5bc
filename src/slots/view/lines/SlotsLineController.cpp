#include "slots/view/lines/SlotsLineController.h"

#include "shell/support/Extension.h"

void SlotsLineController::Init(int p_lineCount) {
    if (p_lineCount != std::ssize(m_slotLines)) {
        Extension::DestroyChildren(GetNode());
        m_slotLines.resize(p_lineCount);
        std::ranges::generate(m_slotLines, [this] { return Instantiate<SlotsLine>(GetNode()); });
    }
    // Two machines with as many lines may still differ in their shapes.
    for (int line = 0; line < p_lineCount; ++line)
        m_slotLines[line]->Init(line);
    ResetAll();
}

void SlotsLineController::ResetAll() {
    std::ranges::for_each(m_slotLines, &SlotsLine::Deactivate);
}
