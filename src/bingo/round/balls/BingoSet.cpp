/*
 * Fills a bag with numbered balls and draws them at random without putting them back.
 */
#include "bingo/round/balls/BingoSet.h"

#include "engine/world/Random.h"
#include "shell/support/DebugUtil.h"

void BingoSet::Reset() {
    m_model.clear();
    // Stops at the first value that is no ball, so a `min` of 0 fills nothing. A changed range
    // takes effect at the next reset.
    for (int value = min; value <= max && BingoModel::IsBallNumber(value); ++value)
        m_model.emplace_back(value);
}

std::optional<BingoModel> BingoSet::Draw() {
    return TakeOneOf(m_model, "Set is empty. Need to reset");
}

std::optional<BingoModel> BingoSet::DrawByType(B_ModelType type) {
    // Filtered as a copy, so balls of other types stay in the bag.
    auto candidates = m_model;
    std::erase_if(candidates, [type](const BingoModel& ball) { return ball.Type() != type; });
    return TakeOneOf(candidates, m_model.empty() ? "Set is empty. Need to reset." : "Bingo List is null");
}

std::optional<BingoModel> BingoSet::TakeOneOf(const std::vector<BingoModel>& candidates, const char* whenNone) {
    if (candidates.empty()) {
        DebugUtil::Log(whenNone);
        return std::nullopt;
    }
    // A copy: the candidates may be the set itself, which the erase changes.
    BingoModel ball = candidates[Random::Secure() % candidates.size()];
    // Balls are equal by number, so this removes the drawn one.
    std::erase(m_model, ball);
    return ball;
}
