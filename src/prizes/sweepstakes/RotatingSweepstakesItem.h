#pragma once

#include "prizes/sweepstakes/SweepstakesItem.h"

/// Shows the store's sweepstakes in turn on one card, fading each in over the last. It rests while its back is shown.
class RotatingSweepstakesItem : public Component {
public:
    /// All but the one whose `gameId` is `shownApart`, which has a card of its own. Each turn reads the store's list
    /// again, so that the banner follows its refills. With nothing to show it hides.
    void Init(std::optional<std::string> shownApart = std::nullopt);
    void OnPage(int page);

private:
    void OnCreate() override;
    void OnEnable() override { RestartRotation(); }

    /// False when nothing is left to show, and the banner hides.
    bool ReadList();
    void MakePageButtons();
    void ShowCurrentPageOn(SweepstakesItem& card) const;
    void RestartRotation();
    Routine FadeInterval();
    void UpdateFade(float value) { fadeCardCanvasGroup.SetAlpha(value); }
    void FinishFade();

    Weak<SweepstakesItem> infoCard = Field("infoCard");
    Weak<SweepstakesItem> fadeCard = Field("fadeCard");
    Node fadeCardCanvasGroup{this, "fadeCardCanvasGroup"};
    const Template pageItem = Field("pageItem");
    Node pageItemParent{this, "pageItemParent"};

    std::optional<std::string> shownApart;
    /// As last read: the page buttons stand for these.
    std::vector<SweepstakesDataModel> data;
    int currentPage = 0;
    RoutineHandle fadeIntervalRoutine;
};
