#pragma once

#include "engine/Widgets.h"

/// The host's speech box, inside every tutorial's template. A tutorial hands it one screen at a time; it fades the box
/// in, swaps a shown box's content behind a fade, and calls the screen's callback when the player moves on.
class TutorialDialogDisplay : public Component {
public:
    enum class DialogAlignment { Bottom = 0, Center = 1, Top = 2 };
    enum class HostAlignment { Left = 0, Right = 1 };
    enum class HostVisualOption { Hidden = 0, FullBody = 1, Avatar = 2 };
    enum class HostAnimationOption { Hips = 0, Wave = 1 };
    enum class NextOption { None = 0, Button = 1, Time = 2, ButtonOrTime = 3 };
    enum class FadeDirectionOption { In = 0, Out = 1, Swap = 2 };

    static constexpr float defaultTimer = 5;

    /// A shown box keeps its old content until it has faded out. `onNext` is empty for `None`.
    void UpdateDialog(std::string dialog, DialogAlignment boxAlignment, HostAlignment hostAlignment,
                      HostVisualOption visual, HostAnimationOption anim, NextOption next, Action onNext,
                      float timer = defaultTimer, std::string disclaimer = {});
    /// The next box stands in this part of the screen (world units), as tall as its text: beside what it must leave
    /// whole. Without one it stands in its row across the screen.
    void PlaceNextIn(Rect room) { nextRoom = room; }
    /// Moves the box that shows into another room, as what it stands beside moves.
    void MoveTo(Rect p_room) {
        room = p_room;
        PlaceBox();
    }
    /// World units: of a wider room the box, with its host so moving, takes the left part only.
    float WidestRoom(HostAnimationOption animation) const;
    void HideDialog();
    /// Ignored while the box fades.
    void OnNext();
    void OnDisclaimer();

    bool IsAnimating() const { return isAnimating; }
    const std::string& Dialog() const { return dialog; }

private:
    void OnCreate() override;
    void SetDialog();
    void PlaceBox();
    void StartFade(FadeDirectionOption direction);
    void UpdateFade(float value);
    void FinishFade();
    Routine TimerRoutine();

    Node dialogGroup{this, "dialogGroup"};
    Node dialogRect{this, "dialogRect"};
    Button dialogButton{this, "dialogButton", &TutorialDialogDisplay::OnNext};
    Node leftHostAlignmentGroup{this, "leftHostAlignmentGroup"};
    Node rightHostAlignmentGroup{this, "rightHostAlignmentGroup"};
    Label dialogText{this, "dialogText"};
    Node dialogTextRect{this, "dialogTextRect"};
    Node nameTextRect{this, "nameTextRect"};
    std::vector<Node> hostObjects = Field("hostObjects");
    std::vector<Node> avatarObjects = Field("avatarObjects");
    std::vector<Animator> hostAnimations = Field("hostAnimations");
    std::vector<Node> hostRenderers = Field("hostRenderers");
    std::vector<Node> buttonObjects = Field("buttonObjects");
    Button disclaimerObject{this, "disclaimerObject", &TutorialDialogDisplay::OnDisclaimer};
    Label disclaimerText{this, "disclaimerText"};

    std::string dialog;
    DialogAlignment boxAlignment = DialogAlignment::Bottom;
    HostAlignment hostAlignment = HostAlignment::Left;
    HostVisualOption visual = HostVisualOption::FullBody;
    HostAnimationOption anim = HostAnimationOption::Hips;
    NextOption next = NextOption::None;
    Action onNext;
    float timer = defaultTimer;
    std::string disclaimer;
    Rect nextRoom;
    Rect room;
    RoutineHandle currentTimer;
    FadeDirectionOption currentFadeDirection = FadeDirectionOption::In;
    bool isAnimating = false;
};
