#pragma once

#include "platform/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/bases/BaseOverlay.h"
#include "tutorials/host/TutorialDialogDisplay.h"

#include <algorithm>
#include <functional>

/// What every tutorial shares: a full-screen layer over an area, with the host's box, that walks a new player through
/// the area screen by screen and lifts the area's own controls above its scrim. Its template is a `TutorialScreen`.
///
///     class LobbyTutorial : public TutorialOverlay<LobbyTutorial> {
///         void ShowScreen(int screen) override;   // after NextScreen's tap sound and count; record, then act
///     };
///
/// - `NextScreen` counts `currentScreen` up and calls `ShowScreen`; it does nothing once `isOnTutorial` is false, so a
///   tap during the closing fade, or a caller that is late, cannot run a further screen.
/// - `BuildTexts` fills `screenTexts` from the remote settings, falling back on the defaults, once per opening.
/// - `ShowDialog(screen, ...)` puts `screenTexts[screen]` in the box; with a button it moves on by `NextScreen`.
/// - `HighlightObject` lifts a node above the scrim, tappable or not; `ResetHighlightedObject` drops it, now or at the
///   end of the frame as the tutorial chose. Whatever is still lifted drops when the tutorial closes or goes.
/// - `IsFlagSet` and `SetFlag` read and write the done flags, which count only when they hold 1.
template <class T, class Base = BaseOverlay<T>>
class TutorialOverlay : public Base {
public:
    using DialogAlignment = TutorialDialogDisplay::DialogAlignment;
    using HostAlignment = TutorialDialogDisplay::HostAlignment;
    using HostVisualOption = TutorialDialogDisplay::HostVisualOption;
    using HostAnimationOption = TutorialDialogDisplay::HostAnimationOption;
    using NextOption = TutorialDialogDisplay::NextOption;

    void NextScreen() {
        if (!isOnTutorial) return;
        AudioManager::PlayDefaultTapSound();
        ShowScreen(++currentScreen);
    }

    void HighlightObject(const Node& object, bool allowRaycasts) {
        if (!object) return;
        std::erase(m_dropping, object);
        if (std::ranges::find(m_lifted, object) == m_lifted.end()) m_lifted.push_back(object);
        object.Lift(liftedOrder, allowRaycasts);
    }

    void ResetHighlightedObject(const Node& object) {
        if (!object || std::erase(m_lifted, object) == 0) return;
        if (!m_dropsAtEndOfFrame) return object.Drop();
        m_dropping.push_back(object);
        this->Invoke("dropHighlights", 0, [this] {
            for (const Node& node : std::exchange(m_dropping, {}))
                node.Drop();
        });
    }

    /// Drops every node that this tutorial lifted.
    void DropAllHighlights() {
        if (dialogDisplay) dialogDisplay->GetNode().Drop();
        for (const Node& node : std::exchange(m_lifted, {}))
            node.Drop();
        for (const Node& node : std::exchange(m_dropping, {}))
            node.Drop();
    }

    void Close() override {
        DropAllHighlights();
        Base::Close();
    }

    bool isOnTutorial = false;
    std::vector<std::string> screenTexts;
    int currentScreen = -1;

protected:
    /// Those that rebuild a list around a dropped node drop at the end of the frame.
    explicit TutorialOverlay(bool dropsAtEndOfFrame = false) : m_dropsAtEndOfFrame(dropsAtEndOfFrame) {}

    virtual void ShowScreen(int screen) = 0;

    /// One text for each default; an empty default marks a screen without a box.
    void BuildTexts(std::string_view section, const std::vector<std::string>& defaults, bool shouldDisplayCash,
                    std::string_view placement = {});

    void ShowDialog(int screen, DialogAlignment box, HostAlignment side, HostVisualOption visual,
                    HostAnimationOption animation, NextOption next, std::string disclaimer = {}) {
        const bool movesOn = next != NextOption::None;
        // The box is part of this layer, yet must be drawn over what the layer lifts.
        if (const Node box = dialogDisplay->GetNode(); !box.IsLifted()) box.Lift(dialogOrder, true);
        dialogDisplay->UpdateDialog(screen < std::ssize(screenTexts) ? screenTexts[screen] : std::string(), box, side,
                                    visual, animation, next, movesOn ? this->Guard([this] { NextScreen(); }) : Action(),
                                    TutorialDialogDisplay::defaultTimer, std::move(disclaimer));
    }

    /// The next box stands in the part of the screen that `room` gives (world units), and follows it while this
    /// screen shows: the lists that it speaks of may still be settling, or scroll.
    void PlaceIn(std::function<Rect()> room) {
        dialogDisplay->PlaceNextIn(room());
        m_room = std::move(room);
        m_followingRoom.Stop();
        m_followingRoom = this->StartRoutine(FollowRoom(currentScreen));
    }

    static bool IsFlagSet(const std::string& key) { return Preferences::GetInt(key) == 1; }
    static void SetFlag(const std::string& key) { Preferences::SetInt(key, 1); }

    void OnDestroy() override {
        DropAllHighlights();
        Base::OnDestroy();
    }

    Weak<TutorialDialogDisplay> dialogDisplay = this->Field("dialogDisplay");
    Button scrimNextButton{this, "scrimNextButton", [this] { NextScreen(); }};

private:
    Routine FollowRoom(int screen) {
        while (isOnTutorial && currentScreen == screen) {
            co_await NextFrame();
            // A box that fades may still hold the screen before.
            if (dialogDisplay && !dialogDisplay->IsAnimating() && currentScreen == screen)
                dialogDisplay->MoveTo(m_room());
        }
    }

    std::function<Rect()> m_room;
    RoutineHandle m_followingRoom;
    const int liftedOrder = this->Field("liftedOrder");
    const int dialogOrder = this->Field("dialogOrder");
    const bool m_dropsAtEndOfFrame;
    std::vector<Node> m_lifted;
    std::vector<Node> m_dropping;
};

namespace TutorialTexts {

/// The remote text of each slot, or its default.
std::vector<std::string> Build(std::string_view section, const std::vector<std::string>& defaults,
                               bool shouldDisplayCash, std::string_view placement);

} // namespace TutorialTexts

template <class T, class Base>
void TutorialOverlay<T, Base>::BuildTexts(std::string_view section, const std::vector<std::string>& defaults,
                                          bool shouldDisplayCash, std::string_view placement) {
    screenTexts = TutorialTexts::Build(section, defaults, shouldDisplayCash, placement);
}
