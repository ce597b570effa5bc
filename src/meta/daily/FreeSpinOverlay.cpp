/*
 * Runs the daily bonus from the spin of the wheel to the collected prize. Init stores the reply's
 * data in `spinData`, which every later step reads, so it has to come before Open. Open resets the
 * wheel and starts SpinRoutine, which waits for the turning to end and hands over to FinishSpin
 * for the sum and the collect panel. CollectButton pays the prize, then goes either to the
 * sweepstakes entries or straight to ContinueButton, which closes the screen.
 */
#include "meta/daily/FreeSpinOverlay.h"

#include "core/Format.h"
#include "engine/Tween.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/daily/FreeSpinFlipper.h"
#include "meta/daily/StreakOrbs.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "player/levels/PromptVIPOverlay.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Extension.h"

namespace {

constexpr float windUpSeconds = 1;
constexpr float turnSeconds = 6;
constexpr float fullTurnDegrees = 5 * 360;
constexpr float slideSeconds = 2;
constexpr float fadeSeconds = 1;
constexpr float balanceDelay = 1.1f;
constexpr float tabletScale = 0.85f;

/// 3 for "x3".
int FactorOf(const std::string& multiplier, int fallback) {
    // Text that does not parse counts as 0 and so, like a zero or negative factor, gives the
    // fallback.
    const int factor = Text::Parse<int>(Text::Trim(multiplier, "x")).value_or(0);
    return factor > 0 ? factor : fallback;
}

std::string TextOf(const std::optional<int>& factor) {
    return factor ? ToText(*factor) : "";
}

/// The wheel opens only on amounts that can all be read (its opener refuses any other), so none is ever blank; an
/// unreadable one would show nothing, never a 0.
int64_t Readable(const Amount<int64_t>& amount) {
    return amount.Number().value_or(0);
}

std::string GroupedOrNone(const Amount<int64_t>& amount) {
    const std::optional<int64_t> number = amount.Number();
    return number ? Grouped(*number) : "";
}

// Only a report: the prize was credited once, and setting the reply's balance now would drop whatever another reply
// has credited since.
void AfterCollectButtonCheck(int64_t balance, int64_t prize) {
    // Either sign is enough for a report: a stored balance of 0, or a top bar that reads 0.
    if (PlayerDataManager::Instance()->Coins() == 0 || TopBarHUD::Instance()->m_coinsText.Text() == "0")
        EventManager::Instance()->Record_Error_ZeroCoinBalanceOnLoad(balance, prize);
}

} // namespace

FreeSpinOverlay::FreeSpinOverlay() = default;

void FreeSpinOverlay::Init(const AWSResponseModels::DailyBonusDataModel& _spinData) {
    spinData = _spinData.rewardData.value_or(AWSResponseModels::DailyBonusRewardDataModel());
    // Stops at the shorter of the two lists, and an amount that cannot be read leaves its
    // segment's text as it was.
    for (size_t index = 0; index < std::min(spinData.prizeList.size(), m_wheelValueTexts.size()); ++index)
        if (const std::optional<int64_t> prize = spinData.prizeList[index].Number())
            m_wheelValueTexts[index].SetText(Extension::ConvertToSymbol(*prize));

    const auto player = PlayerDataManager::Instance();
    tierImage.SetActive(player->IsHigherTier());
    tierImage.SetSprite(player->GetTierIcon());
    vipBackground.SetActive(player->IsVIP());
    ::SetActive(defaultAmountContainers, !player->IsVIP());
    // The metal indexes both the backgrounds and the text materials through `at`, which throws
    // past the end, so both lists need an entry for each metal from BASE to GOLD. Players who are
    // not VIPs use the BASE entries.
    const VIPType metal =
        player->IsVIP() ? std::clamp(player->VIPMetal(), VIPType::BASE, VIPType::GOLD) : VIPType::BASE;
    vipBackground.SetSprite(vipBackgroundSprites.at(static_cast<size_t>(metal)));
    vipText.SetMaterial(vipTextFonts.at(static_cast<size_t>(metal)));
    vipText.SetPlainText(Format("VIP\n{0}", spinData.vip ? spinData.vip->vipMultiplier : "x1"));
}

void FreeSpinOverlay::Open() {
    // A second call while the screen is up must not set the wheel back and spin it again.
    if (IsActive()) return;
    Reset();
    if (GameLoader::Instance()->isIpad)
        for (const Node& panel : rectsForIpadScaling)
            panel.SetScale(tabletScale);
    BaseGameBundleOverlay::Open();
    spinRoutine = StartRoutine(SpinRoutine());
}

void FreeSpinOverlay::Reset() {
    // The spin turns the wheel by relative angles, so it lands on the right segment only if it
    // starts from 0.
    m_spinWheel.SetRotation(0);
    m_roulette.SetLocalPosition(m_rouletteStartPosition.LocalPosition());
    m_collectPanel.SetAlpha(0);
    m_collectPanel.SetActive(false);
}

Routine FreeSpinOverlay::SpinRoutine() {
    AudioManager::Instance()->PlaySound("spinwheeltap");
    const auto won = std::ranges::find_if(spinData.prizeList, [won = spinData.prizeValue.Number()](const auto& prize) {
        return won && prize.Number() == won;
    });
    // The position of the prize in the list is also its segment on the wheel. A prize that is
    // unreadable or not listed gives -1.
    const float index = won == spinData.prizeList.end() ? -1 : static_cast<float>(won - spinData.prizeList.begin());
    constexpr float segment = FreeSpinFlipper::segmentDegrees;
    // A wind-up of one segment, which the main turn takes back through its `index - 1`. For index
    // 2 the wheel goes 30 degrees forward, then 30 - 1800 = -1770, in all -1740, which is five
    // full turns back from 60 degrees, or two segments.
    Tween::RotateBy(this, m_spinWheel, segment, {.time = windUpSeconds, .ease = Ease::OutCubic});
    Tween::RotateBy(this, m_spinWheel, (index - 1) * segment - fullTurnDegrees,
                    {.time = turnSeconds, .delay = windUpSeconds, .ease = Ease::OutExpo});
    // Covers both tweens, since the second is delayed by the length of the first: 1 + 6 = 7
    // seconds.
    co_await Seconds(windUpSeconds + turnSeconds);
    FinishSpin();
}

void FreeSpinOverlay::FinishSpin() {
    spinRoutine.Stop();
    // The wheel opens only on a day that can be read (its opener refuses any other); an unreadable one would show
    // nothing of it, never a first day.
    const std::optional<int> day = spinData.multiplier.Factor();
    // The fallback of 0 marks a missing VIP factor, and the line below then leaves it out. A day
    // factor of 3 with "x2" reads as the prize x 3 x 2, without a VIP factor as the prize x 3.
    const int vip = spinData.vip ? FactorOf(spinData.vip->vipMultiplier, 0) : 0;
    amountText.SetText(Format("{0}!", GroupedOrNone(spinData.totalPrize)));
    amountCalcText.SetText(
        Format(vip < 1 ? "{0} x {1} =" : "{0} x {1} x {2} =", GroupedOrNone(spinData.prizeValue), TextOf(day), vip));
    if (day) SetupDayOrbs(*day);

    Tween::MoveLocal(this, m_roulette, m_rouletteTargetPosition.LocalPosition(), {.time = slideSeconds});
    Tween::Value(this, 0, 1, {.time = fadeSeconds}, [this](float value) { FadeCollect(value); });
    m_collectPanel.SetActive(true);
    EventManager::Instance()->Record_Player_CollectBonus("Daily Bonus", "Coins", Readable(spinData.totalPrize),
                                                         "Daily Bonus Wheel", day.value_or(0) + 1);
}

// Serves the daily streak first and the entries' streak later, on the same orbs. There must be at
// least as many orb nodes as StreakOrbs returns, since `at` throws otherwise.
void FreeSpinOverlay::SetupDayOrbs(int dayIndex) {
    const auto orbs = StreakOrbs(dayIndex);
    for (size_t index = 0; index < orbs.size(); ++index) {
        const Node& orb = multiplierOrbs.at(index);
        orb.Set("multiplier", orbs[index].multiplier);
        orb.Set("day", orbs[index].day);
        orb.Set("when", EnumName(orbs[index].when));
        orb.Set("hasArrow", orbs[index].hasArrow);
    }
}

void FreeSpinOverlay::CollectButton() {
    // Only the first tap gets past this line, so a double tap cannot pay the prize twice.
    if (std::exchange(m_collected, true)) return;
    // The wallet is asked again, since what came after the wheel opened may leave its prize no room.
    Payment{.coins = spinData.totalPrize}.Pay({pendingTitle, pendingMessage}, [this] {
        // Runs only if the wallet takes the prize, so no coins fly for one that is left pending.
        TopBarHUD::Instance()->SpawnCoinFromPosition(m_claimBtn.Position(), Readable(spinData.totalPrize));
    });
    // On the player, since this screen can be gone by then.
    const auto player = PlayerDataManager::Instance();
    // Balance and prize are copied into the closure, which therefore needs nothing of this screen
    // when it runs 1.1 seconds later.
    player->Invoke("AfterCollectButtonCheck", balanceDelay,
                   [balance = spinData.cur3, prize = Readable(spinData.totalPrize)] {
                       // A balance that cannot be read is no figure to report.
                       if (const std::optional<int64_t> expected = balance.Number())
                           AfterCollectButtonCheck(*expected, prize);
                   });

    // The entries' page shows the day of their streak, and so only one that can be read.
    if (RemoteSettings::ShouldDisplaySweepstakes() && spinData.entriesMultiplier.Factor())
        ShowEntries();
    else
        ContinueButton();
}

// Fades the collect group out and the entries in over the same second, while the sweepstakes load.
// The orbs are set again, this time for the entries' streak.
void FreeSpinOverlay::ShowEntries() {
    sweepsLoading.SetActive(true);
    SweepstakesDataManager::Instance()->UpdateSweepstakes(Guard(&FreeSpinOverlay::ShowUpcomingSweepstakes));
    SetupDayOrbs(spinData.entriesMultiplier.Factor().value_or(1));
    dailyTitle.SetActive(false);
    entriesTitle.SetActive(true);

    // The group stays active until its fade is over, so it has to stop taking input now rather
    // than at the end.
    collectGroup.SetBlocksInput(false);
    Tween::Value(this, 1, 0, {.time = fadeSeconds, .onComplete = [this] { collectGroup.SetActive(false); }},
                 [this](float value) { FadeCollectSub(value); });
    ::SetActive(entriesGroups, true);
    Tween::Value(this, 0, 1, {.time = fadeSeconds}, [this](float value) { FadeEntry(value); });
}

void FreeSpinOverlay::FadeEntry(float p_value) {
    for (const Node& group : entriesGroups)
        group.SetAlpha(p_value);
}

// Called when the loading ends, well or badly. After a failure the entries page stays up without
// sweepstakes, and a screen that is already closing is left alone.
void FreeSpinOverlay::ShowUpcomingSweepstakes(bool loaded) {
    sweepsLoading.SetActive(false);
    if (!loaded || IsClosing()) return;
    // Without places to show sweepstakes in, the page has nothing to wait for and the screen moves
    // on.
    if (upcomingSweeps.empty()) return ContinueButton();
    const auto& sweepstakes = SweepstakesDataManager::Instance()->sweepstakes;
    // Fills as many places as there are sweepstakes; places beyond that are not switched on.
    for (size_t index = 0; index < std::min(upcomingSweeps.size(), sweepstakes.size()); ++index) {
        upcomingSweeps[index]->SetActive(true);
        upcomingSweeps[index]->InitSmallForm(sweepstakes[index]);
    }
}

void FreeSpinOverlay::ContinueButton() {
    // Both a tap and the sweepstakes reply can lead here, and the loading must not be ended again
    // once the screen is closing.
    if (IsClosing()) return;
    // A VIP's briefcases end the loading instead.
    if (!PromptVIPOverlay::IsShown()) GameLoader::Instance()->EndLoadingEvent();
    Close();
}

void FreeSpinOverlay::FadeOut() {
    // Whatever still waits, such as the spin, must not act on a screen that is fading away.
    StopAllRoutines();
    StartFadeOut(fadeSeconds);
}
