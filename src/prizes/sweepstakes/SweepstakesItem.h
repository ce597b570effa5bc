#pragma once

#include "prizes/cards/CardCountdown.h"
#include "prizes/cards/CardFlip.h"
#include "prizes/display/PayoutPrizingDisplay.h"
#include "prizes/sweepstakes/SweepstakesTexts.h"

/// The card of one sweepstakes, with its prize table on the back. Given one without prizes, it hides.
class SweepstakesItem : public Component {
public:
    void Init(const SweepstakesDataModel& data);
    /// Only the badge, the top prize and the countdown: for the template `SmallSweepstakesItem`.
    void InitSmallForm(const SweepstakesDataModel& data);
    void OnInfo();

    CardFlip flip{this};
    Label payoutTitle{this, "payoutTitle"};
    /// After each tap on the info control.
    Action onInfo;

private:
    void OnEnable() override { countdown.Resume(); }
    void SetupSpecialBackgrounds(const SweepstakesDataModel& data);
    void ShowPrizeAndCountdown(const SweepstakesDataModel& data);

    Image badge{this, "badge"};
    Label titleText{this, "titleText"};
    Label prizeText{this, "prizeText"};
    Label drawingText{this, "drawingText"};
    Label entriesText{this, "entriesText"};
    Label disclaimerText{this, "disclaimerText"};
    Weak<PayoutPrizingDisplay> payouts = Field("payouts");
    Button infoButton{this, "infoButton", &SweepstakesItem::OnInfo};
    CardCountdown countdown{this, "endsText", SweepstakesTexts::EndsInString};
};
