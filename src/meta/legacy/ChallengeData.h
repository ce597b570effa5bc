/*
 * Holds the state of one daily challenge: its mode, its goal, the progress so far and whether the
 * reward was collected. The challenge id is a plain number that means something only together with
 * the mode, so the typed getters check the mode before they convert it. `ToJson` writes the whole
 * state as text.
 */
#pragma once

#include "core/Format.h"
#include "core/Json.h"

// Here and in the four challenge enumerations below, `None` must stay first: its value 0 is what
// the getters return for another mode, and random picks start at 1 to avoid it.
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
class ChallengeData {
public:
    static constexpr auto POSITION_TAG = "position";
    static constexpr auto MODE_TAG = "mode";
    static constexpr auto ID_TAG = "id";
    static constexpr auto GOAL_TAG = "goal";
    static constexpr auto VALUE_TAG = "value";
    static constexpr auto COLLECTED_TAG = "collected";

    /// `p_challengeId` is a value of the mode's own enumeration.
    ChallengeData(int p_position, ChallengeGameMode p_mode, int p_challengeId, int p_Goal = 0)
        : m_position(p_position), m_mode(p_mode), m_challengeId(p_challengeId), m_goal(p_Goal) {}

    int Goal() const { return m_goal; }
    ChallengeGameMode Mode() const { return m_mode; }
    int ChallengeId() const { return m_challengeId; }
    int CurrentValue() const { return m_currentValue; }
    // Replaces the progress instead of adding to it, and sets no upper limit.
    void SetCurrentValue(int p_value) { m_currentValue = p_value; }
    bool HasCollected() const { return m_hasCollected; }
    // Independent of `IsDone`; the caller decides when a reward may be collected.
    void SetHasCollected(bool p_collected) { m_hasCollected = p_collected; }
    // Reaching the goal exactly is enough. A goal of 0, the constructor's default, is met from the
    // start.
    bool IsDone() const { return m_currentValue >= m_goal; }

    // `None` in any other mode.
    SlotsChallenges GetSlotsChallenge() const { return In<SlotsChallenges>(ChallengeGameMode::Slots); }
    BlackJackChallenges GetBlackJackChallenge() const { return In<BlackJackChallenges>(ChallengeGameMode::Blackjack); }
    RouletteChallenges GetRouletteChallenge() const { return In<RouletteChallenges>(ChallengeGameMode::Roulette); }
    VideoPokerChallenges GetVideoPokerChallenge() const {
        return In<VideoPokerChallenges>(ChallengeGameMode::VideoPoker);
    }

    // Numbers and the flag pass through `ToText` as well, so a reader has to parse every value
    // from text.
    std::string ToJson() const {
        return JsonText({{POSITION_TAG, ToText(m_position)},
                         {MODE_TAG, ToText(m_mode)},
                         {ID_TAG, ToText(m_challengeId)},
                         {GOAL_TAG, ToText(m_goal)},
                         {VALUE_TAG, ToText(m_currentValue)},
                         {COLLECTED_TAG, ToText(m_hasCollected)}});
    }

private:
    // With id 3 in `Blackjack` mode, the blackjack getter gives `Blackjack` and the slots getter
    // gives `None`, although 3 would be `BigWin` there. The id's range is not checked.
    template <class Challenge>
    Challenge In(ChallengeGameMode mode) const {
        return static_cast<Challenge>(m_mode == mode ? m_challengeId : 0);
    }

    int m_position;
    ChallengeGameMode m_mode;
    int m_challengeId;
    int m_currentValue = 0;
    int m_goal;
    bool m_hasCollected = false;
};
