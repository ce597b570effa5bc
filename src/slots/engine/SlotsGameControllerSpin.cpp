// A spin, from the bet until the reels stand still.

#include "slots/engine/SlotsGameController.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "core/Json.h"
#include "engine/world/Time.h"
#include "player/PlayerDataManager.h"
#include "shell/audio/AudioManager.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/SpinRewards.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/reels/StickyPool.h"
#include "slots/engine/rules/SpinOutcome.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/effects/WheelAnimations.h"
#include "slots/view/effects/WildConverterEffects.h"
#include "slots/view/effects/WildConverterPool.h"
#include "slots/view/hud/SlotsHUD.h"

using SlotsConstants::reelCount;
using SlotsConstants::rowCount;

namespace {

constexpr int spinTimeout = 10;
constexpr float retryDelay = 1;
constexpr double shortestSpin = 1;
constexpr double lastReelPause = 0.05;
constexpr double conversionBuildUp = 5;
constexpr double conversionPause = 2;

void PlaySpinningSound() {
    AudioManager::Instance()->PlaySound("spinning", true);
}

} // namespace

// The start of a spin, paid or free. m_isSpinning is raised even when an overlay is in the way, so
// the machine counts as spinning while it tries again after each delay.
void SlotsGameController::CoroutineSpinWheel() {
    // Drops a retry still waiting, or a direct call followed by that retry could start two spins.
    CancelInvoke("CoroutineSpinWheel");
    if (!IsActive()) return;
    m_isSpinning = true;
    if (m_bIsInBonusOverlay) return Invoke("CoroutineSpinWheel", retryDelay, [this] { CoroutineSpinWheel(); });

    const auto hud = SlotsHUD::Instance();
    // Stays 0 for a free spin, so a failed one returns nothing. The bet of a paid spin is taken
    // before the request, and ReturnBet pays back this amount even if the HUD's bet has changed
    // since.
    m_betTaken = 0;
    if (m_freeSpinCounter == 0) {
        m_betTaken = hud->TotalBet();
        SlotsSession::TakeBet(m_betTaken);
        // Only a paid spin empties the pool; over a run of free spins its contents are kept.
        m_stickyPool->EmptyPool();
    }
    m_stickyPool->ActivatePool();
    ClearLastSpin();

    hud->ShowBonus(false);
    hud->UpdateMessage(Format("Playing {0} lines. No purchase necessary for cash prizes. Good luck!", m_totalLines));
    PlaySpinningSound();
    StartRoutine(SpinWheelSequence());
}

// Turns the reels while the request is out, then either abandons the spin or stops the reels on
// the reply's symbols and hands over to ShowResultSequence.
Routine SlotsGameController::SpinWheelSequence() {
    // Noted now because a reply read by HandleSpinReply overwrites the counter.
    const int freeSpinsAtStart = m_freeSpinCounter;
    const bool isFreeSpin = freeSpinsAtStart > 0;
    StartReels(isFreeSpin);
    // A reply that takes 0.3 seconds still leaves the reels turning until 1 second has passed; one
    // that takes 4 is not held up further.
    const double earliestStop = Time::Elapsed() + shortestSpin;

    // A resend of a spin whose reply was lost carries the gateway's key, so the server answers it with the spin
    // already played rather than charge another bet.
    Json reply;
    // Read before the request, so that it holds none of the tickets this spin may win.
    const int ticketsHeld = SpinRewards::TicketsHeld();
    co_await AWSController::Instance()->SignedPostAsync(
        SpinPath(), "", [&reply](const Json& json) { reply = json; }, spinTimeout);
    // A quick reply would show in the window before the reels have left it.
    co_await Until([this] { return std::ranges::none_of(m_spinWheels, &SlotsWheelSpin::IsWindingUp); });
    const Outcome outcome = HandleSpinReply(reply, isFreeSpin, ticketsHeld);
    // Handling a refusal can leave the machine, as for a locked category, and then there is
    // nothing here to stop or refund.
    if (!IsActive()) co_return;
    co_await Until([earliestStop] { return Time::HasReached(Time::Elapsed(), earliestStop); });

    if (!outcome) {
        // A spin without an outcome does not use up a free spin.
        m_freeSpinCounter = freeSpinsAtStart;
        AbandonSpin();
        co_return;
    }
    co_await StopReels();
    co_await PlayMechanic(outcome);
    SlotsHUD::Instance()->UpdateMessage("");
    // Comes after PlayMechanic, which may have turned cells into wilds.
    CheckIfWon();
    ShowFreeSpinBanner();
    StartRoutine(ShowResultSequence(outcome));
}

void SlotsGameController::StartReels(bool isFreeSpin) {
    if (m_isAutoSpin != IsInRun()) ResumeMusic();

    const auto player = PlayerDataManager::Instance();
    player->IsSlotFirstSpin();
    if (isFreeSpin) player->SetSlotsSpinCount(player->SlotsSpinCount() + 1);

    // The exchange is last in the chain, so the flag is used up only by a free spin of a sticky
    // wild machine. Of three free spins won, the first starts with no wilds stuck, and the second
    // and third convert theirs before the reels turn.
    const bool wildsStick =
        m_themeType == ThemeType::StickyWild && isFreeSpin && !std::exchange(m_firstFreeSpin, false);
    for (const auto& reel : m_spinWheels) {
        if (wildsStick) reel->ConvertToStickyWild();
        reel->Spin(m_isAutoSpin);
    }
}

// Also ends auto-spin, through OnClickStop, so that a failing request is not sent again and again.
// The reels stop without extra passes, as there is nothing to build suspense for.
void SlotsGameController::AbandonSpin() {
    for (const auto& reel : m_spinWheels)
        reel->StopAfter(0);
    AudioManager::Instance()->StopSoundEffects();
    SlotsHUD::Instance()->UpdateMessage("");
    SlotsHUD::Instance()->OnClickStop();
    ReturnControls();
    ReturnBet();
}

void SlotsGameController::ReturnBet() {
    // The amount is cleared as it is paid, so a second call for the same spin does nothing.
    if (m_betTaken > 0) SlotsSession::ReturnBet(std::exchange(m_betTaken, 0));
}

// Tells all reels at once how many passes to make, then follows them from first to last. The
// symbols about to land are read beforehand, and feed both the extra passes and the tally.
Routine SlotsGameController::StopReels() {
    TurningReels turning;
    std::ranges::transform(m_spinWheels, turning.begin(), &SlotsWheelSpin::Turning);
    const auto passes = ExtraPasses(turning);
    for (int index = 0; index < reelCount; ++index)
        Reel(index)->StopAfter(passes[index]);

    const auto audio = AudioManager::Instance();
    SuspenseTally tally;
    for (int index = 0; index < reelCount; ++index) {
        const bool isLast = index == reelCount - 1;
        // Asked before this reel lands, so it rests only on the reels already standing.
        const bool isNearWin = tally.IsNearWin();
        const Weak<WheelAnimations> effects = m_wheelAnimations[index];
        if (isNearWin) {
            audio->PlaySound(isLast ? "puro5" : "puro34", !isLast);
            effects->PlayPuro();
        }

        co_await Until([reel = Reel(index)] { return reel->DoneSpinning(); });
        if (isNearWin || isLast) audio->StopSoundEffects();
        if (isLast) {
            SlotsWheelSpin::PlayStopFeedback();
            co_await Seconds(lastReelPause);
        } else if (isNearWin) {
            // Stopping the sound effects has silenced the spinning as well, and there are reels
            // still turning.
            PlaySpinningSound();
        }
        effects->StopPuro();

        const SuspenseTally::Landing landing = tally.Land(turning[index]);
        if (landing.bonus) effects->PlayBonus();
        if (landing.scatter) effects->PlayScatter();
        // Once too few reels are left for a bonus, the effect stops on all of them, including
        // those that had lit up earlier. Scatters are treated alike below.
        if (!tally.BonusWithinReach()) std::ranges::for_each(m_wheelAnimations, &WheelAnimations::StopBonus);
        if (!tally.ScatterWithinReach()) std::ranges::for_each(m_wheelAnimations, &WheelAnimations::StopScatter);
    }
}

Routine SlotsGameController::PlayMechanic(Outcome outcome) {
    switch (m_themeType) {
    case ThemeType::Cumulative: CumulativeOverlay::Instance()->AddReward(cumulativeReward); break;
    case ThemeType::WildConverter: co_await ConvertWilds(outcome); break;
    case ThemeType::StickyWild: m_stickyPool->DeactivatePool(); break;
    default: break;
    }
}

Routine SlotsGameController::ConvertWilds(Outcome outcome) {
    const auto& converted = outcome->converted;
    // The middle reel decides: without a wild there, nothing is played or converted. With five
    // reels, reelCount / 2 is 2, the third reel.
    if (!converted || std::ranges::count((*converted)[reelCount / 2], SlotSymbol::Wild) == 0) co_return;

    m_wildConverterEffects->Open();
    AudioManager::Instance()->PlaySound("slotsWildConverter");
    co_await Seconds(conversionBuildUp);
    m_wildConverterEffects->Close();

    for (int reel = 0; reel < reelCount; ++reel) {
        for (int row = 0; row < rowCount; ++row) {
            if ((*converted)[reel][row] != SlotSymbol::Wild) continue;
            // `row` counts from the top of the window, while ConvertToWild counts cells of the
            // wheel, so the first visible cell is added. CellAtRow takes the row as it is.
            Reel(reel)->ConvertToWild(SlotsWheel::firstVisibleCell + row, true);
            m_wildConverterPool->PlaceObject(Reel(reel)->ReelWheel()->CellAtRow(row)->GetNode().Position());
        }
    }
    co_await Seconds(conversionPause);
    m_wildConverterPool->DestroyPool();
}
