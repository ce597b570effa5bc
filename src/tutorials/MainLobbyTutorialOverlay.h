#pragma once

#include "tutorials/TutorialOverlay.h"

/// The host's welcome on the lobby's What's Hot tab: who she is, what can be won, and where to begin.
class MainLobbyTutorialOverlay : public TutorialOverlay<MainLobbyTutorialOverlay> {
public:
    static inline const std::vector<std::string> Default_Screen_Texts = {
        "Welcome to Brivana Casino, where we offer <u>REAL CASH PRIZES</u> every day! I'm your host, Ivra.",
        "Play our Slots, Slot Tournaments, and Live Bingo for chances to win up to $10,000!",
        "Select your favorite game to begin.",
    };
    static inline const std::vector<std::string> Default_Screen_Texts_BingoTournaments = {
        Default_Screen_Texts[0],
        "Play our Slots, Slot Tournaments, and Live Bingo Tournaments for chances to win up to $10,000!",
        Default_Screen_Texts[2],
    };
    static inline const std::vector<std::string> Default_Screen_Texts_Cashless = {
        "Welcome to Brivana Casino!\nI'm your host, Ivra.",
        "We've got Video Slots, Slot Tournaments, and Live Bingo for you to choose from!",
        Default_Screen_Texts[2],
    };

    static bool HasCompletedTutorial() { return IsFlagSet(doneFlag); }

    void Open() override;
    void EndTutorial();
    /// Done without the end event: the daily wheel takes the player's attention instead.
    void SkipTutorial();

private:
    static constexpr const char* doneFlag = "mainlobby_tutorial";
    static constexpr int tilesToLift = 4;

    void ShowScreen(int screen) override;
};
