#include "slots/engine/SlotsStripDataHolder.h"

using namespace SlotsConstants;

std::vector<Payline> SlotsStripDataHolder::Paylines() const {
    if (m_paylines.size() < reelCount || m_paylines.front().size() > mostLines) return {};
    std::vector<Payline> lines(m_paylines.front().size());
    for (int reel = 0; reel < reelCount; ++reel) {
        if (m_paylines[reel].size() != lines.size()) return {};
        for (size_t line = 0; line < lines.size(); ++line) {
            const int row = lines[line][reel] = m_paylines[reel][line];
            if (row < 0 || row >= rowCount) return {};
        }
    }
    return lines;
}

bool SlotsStripDataHolder::OffersCategory(int category, bool inTournament) const {
    const bool hasLadder = category >= 0 && category < std::ssize(slotsBetValues) && !slotsBetValues[category].empty();
    return hasLadder && (inTournament || category < std::ssize(slotCategoryIds));
}
