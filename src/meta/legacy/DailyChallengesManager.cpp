/*
 * Draws random challenges and marks filled slots as collected.
 */
#include "meta/legacy/DailyChallengesManager.h"

#include "engine/world/Random.h"

namespace {

template <class Enumeration>
int AnyButNone() {
    // Starting at 1 skips `None`, and taking the size from the enumeration lets new members join
    // the draw.
    return Random::Range(1, static_cast<int>(EnumMembers<Enumeration>().size()));
}

int AnyChallengeOf(ChallengeGameMode mode) {
    switch (mode) {
    case ChallengeGameMode::Slots: return AnyButNone<SlotsChallenges>();
    case ChallengeGameMode::Blackjack: return AnyButNone<BlackJackChallenges>();
    case ChallengeGameMode::Roulette: return AnyButNone<RouletteChallenges>();
    case ChallengeGameMode::VideoPoker: return AnyButNone<VideoPokerChallenges>();
    default: return 0;
    }
}

} // namespace

ChallengeData DailyChallengesManager::RandomChallenge(int p_position, ChallengeGameMode p_mode) {
    // The mode must be settled before the id is drawn, because each mode has its own ids.
    if (p_mode == ChallengeGameMode::None) p_mode = static_cast<ChallengeGameMode>(AnyButNone<ChallengeGameMode>());
    return {p_position, p_mode, AnyChallengeOf(p_mode)};
}

void DailyChallengesManager::ClaimReward(int p_position) {
    // An empty slot is ignored; a position outside the three slots throws in `at`.
    if (auto& challenge = GetChallengeData(p_position)) challenge->SetHasCollected(true);
}
