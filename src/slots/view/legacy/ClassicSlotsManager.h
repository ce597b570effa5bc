#pragma once

#include "engine/Widgets.h"
#include "shell/bases/MonoManager.h"
#include "slots/view/legacy/ClassicTables.h"

/// Loads the built-in tables of assets/tables/, by their number of lines. Throws when there is none.
class ClassicSlotsManager : public MonoManager<ClassicSlotsManager> {
public:
    static ClassicPayoutTable GetPayoutTable(int p_lineNumber);
    /// One for each reel.
    static std::vector<ClassicProbabilityTable> GetProbabilityTable(int p_lineNumber);
};

class ClassicsLightAnimation : public Component {
public:
    void Disable() { SetActive(false); }
};

/// The parts of a classic machine's paytable display.
struct Paytable {
    int payline = 0;
    Node m_panel;
    std::vector<Node> m_display;
    Image m_wild1, m_wild2, m_wild3;
    std::vector<Image> m_jackpot, m_low0, m_low1, m_low2, m_high0, m_high1, m_high2;
};
