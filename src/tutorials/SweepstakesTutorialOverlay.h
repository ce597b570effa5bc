/*
 * Declares the sweepstakes walkthrough with its default texts, its toast wording and the flag that
 * records it as finished. A text's index is its screen number, so adding or removing one shifts
 * the cases in ShowScreen.
 */
#pragma once

#include "tutorials/TutorialOverlay.h"

/// The host on the sweepstakes lobby: the three ways to win cash, shown with a sample entries toast, and then the
/// register prompt.
class SweepstakesTutorialOverlay : public TutorialOverlay<SweepstakesTutorialOverlay> {
public:
    static inline const std::vector<std::string> Default_Screen_Texts = {
        "You can win cash 1 of 3 ways: via Tournaments, Instant Wins, and Giveaways! Claim prizes via your inbox.",
        "Top the leaderboards in Slot Tournaments & Live Bingo for a share of cash prizes up to $250!",
        "Or, find Instant Win symbols in Slots & Prizeballs in Bingo for a chance to win up to $100 <u>instantly</u>!",
        "Lastly, earn entries in any game for our Cash Giveaways, where you can win up to <u>$10,000</u>!",
    };
    // Copies entries of the list above, so it must stay declared after it.
    static inline const std::vector<std::string> Default_Screen_Texts_BingoTournaments = {
        Default_Screen_Texts[0],
        "Top the leaderboards in Slot & Bingo Tournaments for a share of cash prizes up to $250!",
        Default_Screen_Texts[2],
        Default_Screen_Texts[3],
    };
    static constexpr const char* Default_Screen_1_Notif_Top_Text = "PLAY TO EARN";
    static constexpr const char* Default_Screen_1_Notif_Bottom_Text = "SWEEPS ENTRIES";

    // With true, a highlight that is reset drops at the end of the frame.
    SweepstakesTutorialOverlay() : TutorialOverlay(true) {}

    static bool HasCompletedTutorial() { return IsFlagSet(doneFlag); }

    void Open() override;
    /// Then offers the register prompt.
    void EndTutorial();

    std::string toastTitleText;
    std::string toastMessageText;

private:
    // Tutorials::MarkAllDone writes this same key as a literal, so both must change together.
    static constexpr const char* doneFlag = "sweepstakes_tutorial";

    void ShowScreen(int screen) override;
};
