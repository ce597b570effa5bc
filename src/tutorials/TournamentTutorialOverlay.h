#pragma once

#include "tutorials/TutorialOverlay.h"

/// Slot tournaments, in two parts: what they are and how to enter, in the tournament lobby; then, in the first
/// tournament game, the credits, the leaderboard panel and how prizes are won.
class TournamentTutorialOverlay : public TutorialOverlay<TournamentTutorialOverlay> {
public:
    static inline const std::vector<std::string> Default_Screen_Texts = {
        "Top our Slot Tournaments leaderboards to win REAL CASH PRIZES! (Plus coins, golden tickets, and VIP.)",
        "Entering is easy! Select a tournament to join, opt in, and get ready to play!",
        "",
        ("Choose a bet amount below and spin the reels repeatedly to score as many points as possible with your "
         "credits!"),
        "Compare your score to the competition! The leaderboard is available here.",
        ("Players with the highest scores win prizes, even REAL CASH! Enter multiple times to improve your top score. "
         "Good luck!"),
    };
    static inline const std::vector<std::string> Default_Screen_Texts_Cashless = {
        "Top our Slot Tournaments leaderboards to win coins, golden tickets, VIP, and more!",
        Default_Screen_Texts[1],
        "",
        "Choose a bet amount and spin the reels repeatedly to score as many points as possible with your credits!",
        Default_Screen_Texts[4],
        ("Players with the highest scores win prizes, even VIP! Enter multiple times to improve your top score. "
         "Good luck!"),
    };

    TournamentTutorialOverlay() : TutorialOverlay(true) {}

    static bool HasCompletedPartOne() { return IsFlagSet(partOneFlag); }
    static bool HasCompletedPartTwo() { return IsFlagSet(partTwoFlag); }

    /// In a tournament game it waits for the machine to be set up, and then starts at the second part.
    void Open() override;
    void EndPartOne();
    void EndTutorial();

private:
    static constexpr const char* partOneFlag = "tournament_tutorial_p1";
    static constexpr const char* partTwoFlag = "tournament_tutorial_p2";
    static constexpr int lastScreenOfPartOne = 2;

    void Start();
    Routine StartWhenMachineIsReady();
    void ShowScreen(int screen) override;
    void LiftBetControls(bool lifted);
    void PlaceBelowTheCards();

    RoutineHandle m_waitForMachine;
};
