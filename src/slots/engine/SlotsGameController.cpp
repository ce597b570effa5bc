// What popups call when they end, the machine's music, and leaving.

#include "slots/engine/SlotsGameController.h"

#include "platform/Device.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/reels/StickyPool.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/collect/CumulativePool.h"
#include "slots/view/effects/SlotsMessageOverlay.h"
#include "slots/view/effects/WheelAnimations.h"
#include "slots/view/effects/WildConverterEffects.h"
#include "slots/view/effects/WildConverterPool.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/lines/LineCountButton.h"
#include "slots/view/lines/SlotsBlackout.h"
#include "slots/view/lines/SlotsBox.h"
#include "slots/view/lines/SlotsLineController.h"
#include "slots/view/stage/SlotsBGAdjuster.h"
#include "slots/view/stage/SlotsBoxAdjuster.h"
#include "slots/view/stage/WheelAdjuster.h"

SlotsGameController::SlotsGameController()
    : m_wildPayout(FromJson<SymbolPayout>(GetNode().Get<Json>("m_wildPayout"))) {}

// In a tournament the wallet is left alone and only the HUD's winnings rise. The HUD must be
// updated before `ApplyCashWin`, which zeroes the total: with 300 won and a bonus of 200 it shows
// 500, and then `m_totalWin` is 0.
void SlotsGameController::ApplyBonusWin(int /*p_multiplier*/, int64_t p_add) {
    // A negative amount counts as 0; cast straight to unsigned it would become a huge win.
    const uint64_t bonus = std::max<int64_t>(p_add, 0);
    if (!SlotsSession::InTournament()) CountUp(static_cast<int64_t>(bonus));
    if (IsActive()) SlotsHUD::Instance()->UpdateWinnings(m_totalWin + bonus);
    ApplyCashWin();
}

void SlotsGameController::ApplyCashWin() {
    m_totalWin = 0;
    // This flag is what `Hold` waits on, so clearing it lets a waiting sequence go on.
    m_bIsInBonusOverlay = false;
    m_minigameBG.SetActive(false);
}

void SlotsGameController::AddFreeSpin(int /*p_val*/) {
    if (!IsActive()) return;
    m_freeSpinAnimation.SetActive(true);
    SlotsHUD::Instance()->UpdateFreeSpinLabel(m_freeSpinCounter);
}

void SlotsGameController::ShowFreeSpinBanner() {
    m_freeSpinAnimation.SetActive(m_freeSpinCounter > 0);
}

bool SlotsGameController::IsInRun() const {
    return SlotsHUD::Instance()->AutoSpinCount() > 0 || m_freeSpinCounter > 0;
}

// The condition reads the member anew at each check, so whoever clears the flag ends the wait
// without having to know who is waiting.
Wait SlotsGameController::Hold() const {
    return Until([this] { return !m_bIsInBonusOverlay; });
}

void SlotsGameController::ResumeMusic() {
    if (!IsActive()) return;
    // Worked out afresh, because the auto spins or free spins may have run out while the popup was
    // open.
    m_isAutoSpin = IsInRun();
    const auto storage = SpriteStorage::Instance();
    AudioManager::Instance()->PlayMusic(m_isAutoSpin ? storage->bgmAuto : storage->bgm, true, true);
}

void SlotsGameController::PlayThemeVoice() {
    const AudioClip& intro = SpriteStorage::Instance()->intro;
    if (intro && !SlotsSession::InTutorial()) AudioManager::Instance()->PlaySound(intro);
}

void SlotsGameController::ClearLastSpin() {
    // Routines stop first, or one of them could light lines and boxes again, or go on using the
    // winning lines, after they are cleared below. This also means that a routine of this
    // controller must not expect to survive the call.
    StopAllRoutines();
    StopWheelAnimations();
    StopCellAnimations();
    HideLines();
    HideBoxes();
    m_blackout->Close();
    m_cumulativePool->DestroyPool();
    m_wildConverterPool->DestroyPool();

    m_winningLines.clear();
    m_bonusCounter = m_scatterCounter = 0;
    m_animating = m_isJackpot = m_bIsBonus = m_bIsScatter = false;
}

// Called both on opening and on closing a machine, so neither can inherit a spin, a hold or a
// taken bet from the one before.
void SlotsGameController::Reset() {
    // A machine reply still under way carries the old number and is dropped when it arrives.
    ++m_visit;
    // Drops the delayed theme voice and the delayed start of resumed free spins, which would
    // otherwise fire after the machine has closed.
    CancelInvoke();
    ClearLastSpin();
    ApplyCashWin();
    m_stickyPool->DestroyPool();
    m_wildConverterEffects->Reset();
    m_totalLines = 1;
    m_betTaken = 0;
    m_isSpinning = m_isAutoSpin = m_firstFreeSpin = false;
}

// The machine's audio stops before the lobby music starts, since the other order would silence the
// lobby too. The controller is hidden last; from then on `IsLoaded` is false and popups leave it
// alone.
void SlotsGameController::Close() {
    Service<Device>().SetSleepTimeout(RemoteSettings::FollowSystemSleepTimeout() ? SleepTimeout::SystemSetting
                                                                                 : SleepTimeout::NeverSleep);
    AudioManager::Instance()->StopAudio();
    AudioManager::Instance()->PlayDefaultLobbyMusic();
    SlotsSession::RecordEnd();

    if (const auto message = SlotsMessageOverlay::Exist()) message->Close();
    if (const auto collectBar = CumulativeOverlay::Exist()) collectBar->Close();
    Reset();
    SpriteStorage::Instance()->ResetSlotStorage();
    SetActive(false);
}
