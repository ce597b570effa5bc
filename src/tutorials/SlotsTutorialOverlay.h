#pragma once

#include "tutorials/TutorialOverlay.h"

/// From the lobby's slots tab into one machine, and around it: the Instant Win and Bonus symbols, the piggy bank, the
/// bet and the spin. Part one picks the machine in the lobby; part two runs on the slot screen.
class SlotsTutorialOverlay : public TutorialOverlay<SlotsTutorialOverlay> {
public:
    static inline const std::vector<std::string> Default_Screen_Texts = {
        "Hit the jackpot on our Instant Win Slots to WIN CASH INSTANTLY! I'm a bit hungry, so let's play Sushi Roll.",
        "",
        "Before we begin, let me share how you can win REAL CASH prizes! There are many ways to win.",
        "Spin 5 Instant Win symbols to\nwin up to $100 <u>instantly</u>!",
        "Or, get 3 Bonus symbols to play for big coin payouts and chances to\n<u>win up to $100</u>!",
        "Keep spinning to fill your Piggy Bank. Break it open to receive a coin bonus!",
        "That's all there is to it! Adjust your bet below and tap SPIN to play. Good luck!",
    };
    static inline const std::vector<std::string> Default_Screen_Texts_Cashless = {
        "Hit the jackpot on any machine in our Video Slots! I'm a bit hungry, so let's play Sushi Roll.",
        "",
        "Before we begin, let me tell you how to win big! There are many ways to win!",
        "Spin 5 Instant Win symbols to win one of our jackpots!",
        "Get 3 Bonus symbols to play for big coin payouts!",
        Default_Screen_Texts[5],
        Default_Screen_Texts[6],
    };
    static constexpr int defaultChapter = 8;

    SlotsTutorialOverlay() : TutorialOverlay(true) {}

    static bool HasCompletedPartOne();
    static bool HasCompletedPartTwo();

    /// On the slot screen it starts at part two.
    void Open() override;
    void EndPartOne();
    void EndTutorial();
    void OnDisclaimer();

    /// Of the lobby's machine buttons, by theme value.
    int tutorialChapter = defaultChapter;
    int startingBet = 3;

private:
    static constexpr const char* partOneFlag = "slots_tutorial_p1";
    static constexpr const char* partTwoFlag = "slots_tutorial_p2";
    static constexpr int firstScreenOfPartTwo = 2;

    void ShowScreen(int screen) override;
    void ShowMachineButton();
    void EnterMachine();
    Routine ExplainWhenMachineIsReady();
    void ShowPartTwo(int screen);
    /// The lobby's button of the tutorial's machine, when it can be tapped.
    Node MachineButton() const;
    Node ReelCell(int reel) const;

    Node m_machineButton;
};
