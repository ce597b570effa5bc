#pragma once

#include "prizes/sweepstakes/SweepstakesItem.h"

/// Shows several sweepstakes in turn on one card, fading each in over the last. It rests while its back is shown.
class RotatingSweepstakesItem : public Component {
public:
    /// With nothing to show it hides.
    void Init(std::vector<SweepstakesDataModel> list);
    void OnPage(int page);

private:
    void OnCreate() override;
    void OnEnable() override { RestartRotation(); }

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

    std::vector<SweepstakesDataModel> data;
    int currentPage = 0;
    RoutineHandle fadeIntervalRoutine;
};
