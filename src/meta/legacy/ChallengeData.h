#pragma once

#include "core/Format.h"
#include "core/Json.h"

enum class ChallengeGameMode { None, Slots, Blackjack, Roulette, VideoPoker };
enum class SlotsChallenges { None, Spin, Win, BigWin, TotalChips, Line, Chips };
enum class BlackJackChallenges { None, Play, Win, Blackjack, Chips };
enum class RouletteChallenges { None, Red, Black, BetWin, TotalChips };
enum class VideoPokerChallenges { None, Jack, TwoPair, ThreeOfKind, Straight, TotalChips };
enum class DailyRewardType { chips, vip };

struct DailyRewardData {
    DailyRewardType RewardType = DailyRewardType::chips;
    int64_t Amount = 0;
};

/// One of the day's three goals.
struct ChallengeData {
    int Position = 0;
    ChallengeGameMode Mode = ChallengeGameMode::None;
    /// A value of the mode's own enumeration.
    int ChallengeId = 0;
    int Goal = 0;
    int CurrentValue = 0;
    bool HasCollected = false;

    bool IsDone() const { return CurrentValue >= Goal; }

    // `None` in any other mode.
    SlotsChallenges GetSlotsChallenge() const { return In<SlotsChallenges>(ChallengeGameMode::Slots); }
    BlackJackChallenges GetBlackJackChallenge() const { return In<BlackJackChallenges>(ChallengeGameMode::Blackjack); }
    RouletteChallenges GetRouletteChallenge() const { return In<RouletteChallenges>(ChallengeGameMode::Roulette); }
    VideoPokerChallenges GetVideoPokerChallenge() const {
        return In<VideoPokerChallenges>(ChallengeGameMode::VideoPoker);
    }

    std::string ToJson() const {
        return JsonText({{"position", ToText(Position)},
                         {"mode", ToText(Mode)},
                         {"id", ToText(ChallengeId)},
                         {"goal", ToText(Goal)},
                         {"value", ToText(CurrentValue)},
                         {"collected", ToText(HasCollected)}});
    }

private:
    template <class Challenge>
    Challenge In(ChallengeGameMode mode) const {
        return static_cast<Challenge>(Mode == mode ? ChallengeId : 0);
    }
};
