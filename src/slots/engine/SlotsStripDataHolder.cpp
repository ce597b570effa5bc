/*
 * Checks and converts the backend's paylines and bet ladders before play uses them. Paylines are
 * taken whole or not at all, while bet ladders are judged one by one.
 */
#include "slots/engine/SlotsStripDataHolder.h"

using namespace SlotsConstants;

std::vector<Payline> SlotsStripDataHolder::Paylines() const {
    if (m_paylines.size() < reelCount || m_paylines.front().size() > mostLines) return {};
    std::vector<Payline> lines(m_paylines.front().size());
    for (int reel = 0; reel < reelCount; ++reel) {
        if (m_paylines[reel].size() != lines.size()) return {};
        for (size_t line = 0; line < lines.size(); ++line) {
            const std::optional<int> row = m_paylines[reel][line].Number();
            if (!row || *row >= rowCount) return {};
            lines[line][reel] = *row;
        }
    }
    return lines;
}

std::vector<SlotsConstants::BetLadder> SlotsStripDataHolder::BetLadders() const {
    std::vector<SlotsConstants::BetLadder> ladders;
    // An unreadable ladder leaves an empty one in its place, so that positions still match the bet
    // categories.
    for (const SlotsConstants::BetLadderReply& bets : slotsBetValues)
        ladders.push_back(SlotsConstants::LadderOf(bets).value_or(SlotsConstants::BetLadder()));
    return ladders;
}

bool SlotsStripDataHolder::OffersCategory(int category, bool inTournament) const {
    const bool hasLadder = category >= 0 && category < std::ssize(slotsBetValues) &&
                           SlotsConstants::LadderOf(slotsBetValues[category]).has_value();
    // A tournament spin sends the tournament's id, so only ordinary play needs a category id.
    return hasLadder && (inTournament || category < std::ssize(slotCategoryIds));
}
