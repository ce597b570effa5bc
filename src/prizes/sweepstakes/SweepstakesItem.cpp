/*
 * Fills a sweepstakes card in a full form, `Init`, or a small one, `InitSmallForm`. Both end in
 * `ShowPrizeAndCountdown`, which decides whether the card is visible and starts its countdown. A
 * tap on the info control flips the card and then tells the owner through `onInfo`.
 */
#include "prizes/sweepstakes/SweepstakesItem.h"

#include "core/Format.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "shell/audio/AudioManager.h"

void SweepstakesItem::Init(const SweepstakesDataModel& data) {
    titleText.SetPlainText(Text::ToUpper(data.gameTitle));
    // Entries that cannot be read show none.
    const std::optional<int64_t> entries = data.totalEntries.Number();
    entriesText.SetText(entries ? Grouped(*entries) : std::string());
    payouts->InitPayouts(data.prizeList, true);
    drawingText.SetText(SweepstakesTexts::Drawing(data));
    disclaimerText.SetText(SweepstakesTexts::Disclaimer(data));
    GetNode().Set("shortCode", data.shortCode);
    SetupSpecialBackgrounds(data);
    ShowPrizeAndCountdown(data);
}

void SweepstakesItem::SetupSpecialBackgrounds(const SweepstakesDataModel& data) {
    // The template picks the background and the ribbon.
    GetNode().Set("special", SweepstakesTexts::SpecialBackground(data));
}

void SweepstakesItem::InitSmallForm(const SweepstakesDataModel& data) {
    if (const auto store = SweepstakesDataManager::Instance()) badge.SetSprite(store->GetSweepSprite(data.shortCode));
    ShowPrizeAndCountdown(data);
}

void SweepstakesItem::ShowPrizeAndCountdown(const SweepstakesDataModel& data) {
    // Also shows again a card that an earlier call hid. The return below it keeps `front()` from
    // being read on an empty list.
    SetActive(!data.prizeList.empty());
    if (data.prizeList.empty()) return;
    // Cash that cannot be read shows nothing.
    const auto dollars = data.prizeList.front().cur1.Number();
    prizeText.SetText(dollars ? "$" + Grouped(*dollars) : std::string());
    countdown.Start(data.subEndDate);
}

void SweepstakesItem::OnInfo() {
    AudioManager::PlayDefaultTapSound();
    // The flip starts before the callback, as `RotatingSweepstakesItem` asks the flip in `onInfo`
    // which way it is heading.
    flip.Start();
    Call(onInfo);
}
