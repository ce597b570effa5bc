#pragma once

#include "tutorials/TutorialOverlay.h"

/// Bingo for a first-time player: the lobby's tiles up to PLAY NOW, then a demonstration round on the game screen that
/// ends with the card choice for a real one.
class BingoTutorialOverlay : public TutorialOverlay<BingoTutorialOverlay> {
public:
    static const std::vector<std::string> Default_Screen_Texts;
    static const std::vector<std::string> Default_Screen_Texts_BingoTournaments;
    static const std::vector<std::string> Default_Screen_Texts_Cashless;
    static constexpr const char* Default_Host_Name_Text = "Your Host Ivra";
    static constexpr const char* Default_Continue_Text = "Tap Anywhere to Continue";

    static bool HasCompletedPartOne() { return IsFlagSet(partOneFlag); }
    static bool HasCompletedPartTwo() { return IsFlagSet(partTwoFlag); }
    /// The cards that the real round after the demonstration may be played with.
    static int CardLimit(const std::string& reportingShortCode, int showtimeCards, int goldenTickets);
    /// For the cards that the player holds.
    static int CardLimit(const std::string& reportingShortCode);

    void Open() override;
    void EndTutorial();
    void EndPartOne();
    /// The player chose the cards of the real round that follows the demonstration.
    void OnCardsChosen();

    bool isBingoTournaments = false;

private:
    static constexpr const char* partOneFlag = "bingo_tutorial_p1";
    static constexpr const char* partTwoFlag = "bingo_tutorial_p2";

    bool OpensWhileClosing() const override { return true; }
    void OnUpdate() override;
    void ShowScreen(int screen) override;
    void ShowLobbyScreen(int screen);
    void ShowGameScreen(int screen);
    void Say(int screen, DialogAlignment box, HostAlignment side, HostAnimationOption animation,
             HostVisualOption visual = HostVisualOption::FullBody);
    /// Beside the lifted tiles, in view, where only her avatar fits; with none, across the bottom.
    void SayBesideTiles(int screen, HostAlignment side, HostAnimationOption animation,
                        NextOption next = NextOption::Button);
    /// In the room left of the card, where only her avatar fits.
    void SayBesideCard(int screen, HostAnimationOption animation);
    void WaitForPlayNow();
    Routine KeepPlayNowInReach();
    void OfferRealRound();
    Routine SayUnderChoices();
};
