#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"
#include "tutorials/TutorialOverlay.h"

/// The home's first visit: the host opens a starter room and has the player decorate it, place a sofa and submit it,
/// then sends them back to where they came from.
class DesignHomeTutorialOverlay
    : public TutorialOverlay<DesignHomeTutorialOverlay, BaseGameBundleOverlay<DesignHomeTutorialOverlay>> {
public:
    static constexpr int stepCount = 11;

    static bool HasCompletedTutorial();
    /// The step texts, from the term table.
    static std::string StepText(int index);

    /// Holds a machine that spins underneath until the end.
    void Open() override;
    void Close() override;
    void EndTutorial();
    /// Runs under the spinner, and may outlive the tutorial.
    static Routine OpenAndSetupDesignHomeRoutine();

    /// A control that takes taps moves the tutorial on after its own action.
    void HighlightObject(const Node& _object, bool allowRaycasts);
    void ResetHighlightedObject(const Node& _object);

private:
    struct Listener {
        Node object;
        Disconnect stop;
    };

    void ShowScreen(int screen) override;
    void SayAboveTheRoom();
    void Say(int screen, DialogAlignment box, HostAlignment side, bool asAvatar, bool withButton);
    void AwaitTap(int screen, const Node& target, DialogAlignment box, HostAlignment side, bool asAvatar);
    void StopListening();

    std::vector<Listener> m_listeners;
};
