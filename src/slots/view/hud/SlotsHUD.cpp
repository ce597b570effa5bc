// Opening, and starting and stopping spins.
#include "slots/view/hud/SlotsHUD.h"

#include "lobby/topbar/TopBarHUD.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/SlotsSession.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "store/IAPManager.h"

namespace {

// Seconds of holding before the charging animation and its sound begin.
constexpr float holdToCharge = 0.3f;
// Counted from the press as well, so the charging shows for about 1.2 seconds before the autospin
// starts.
constexpr float holdToAutoSpin = 1.5f;

std::string PiggyBankDisclaimer() {
    const auto store = IAPManager::Instance();
    // Asked first, so it decides the text even where ShowVIP is set too.
    if (store->ShowMetalVIP) return RemoteSettings::PiggyBankDisclaimer();
    return store->ShowVIP ? RemoteSettings::PiggyBankDisclaimerNoShowMetalVIP()
                          : RemoteSettings::PiggyBankDisclaimerNoVIP();
}

} // namespace

SlotsHUD::SlotsHUD() = default;

void SlotsHUD::OnCreate() {
    m_spinButton.OnPress(Guard(&SlotsHUD::OnHoldAutoSpin));
    // Letting go and sliding off the button both cancel a hold that OnUpdate has not yet turned
    // into an autospin.
    m_spinButton.OnRelease(Guard(&SlotsHUD::ClearHold));
    m_spinButton.OnExit(Guard(&SlotsHUD::ClearHold));
    InitPaylineButtons();
}

void SlotsHUD::OnEnable() {
    m_betCategory = Profile::GetBetCategory();
    InitLineCountBtn();
    UpdateWinnings(0);
    // Drops a hold that was under way when the HUD was last disabled, so its time does not count
    // on.
    ClearHold();
}

void SlotsHUD::Open() {
    BaseOverlay::Open();
    EnableInput(true);
    m_tournamentPanel.SetActive(SlotsSession::InTournament());
    piggyBankDisclaimerText.SetText(PiggyBankDisclaimer());
}

void SlotsHUD::EnableInput(bool enable) {
    for (const Button& button : m_buttonToDisable)
        button.SetInteractable(enable);
    ShowSpinReady(enable);
    TopBarHUD::Instance()->EnableButtons(enable);
    m_spinButton.SetBlocksInput(enable);
    // Input that comes back puts the spin button in place of the stop button. Turning input off
    // leaves the two as they are, because a single spin keeps the spin button and OnClickAutoSpin
    // shows the stop button itself.
    if (enable) ShowAutoSpin(false);
}

void SlotsHUD::ShowSpinReady(bool ready) {
    m_spinButton.SetInteractable(ready);
    spinshine.SetActive(ready);
    spinParticle.SetActive(ready);
}

void SlotsHUD::ShowAutoSpin(bool running) {
    m_stopButton.SetActive(running);
    m_spinButton.SetActive(!running);
}

void SlotsHUD::OnClickSpin() {
    // EnableInput(false) turns the button off for the length of a spin, so this keeps a second
    // call from starting another.
    if (!m_spinButton.Interactable()) return;
    AudioManager::PlayDefaultTapSound();
    m_autoSpinCount = 0;
    ClearHold();
    // Checked before the input is turned off, so a refused bet leaves the buttons usable.
    if (!CanMakeBet(m_totalBetValue)) return SlotsSession::ReportBetTooHigh(m_totalBetValue);

    EnableInput(false);
    SlotsGameController::Instance()->CoroutineSpinWheel();
}

void SlotsHUD::OnHoldAutoSpin() {
    // A bet that cannot be made starts no hold, so nothing charges and nothing is reported from
    // here.
    m_bIsSpinOnHold = CanMakeBet(m_totalBetValue);
}

void SlotsHUD::ClearHold() {
    m_bIsSpinOnHold = false;
    m_OnHoldTimer = 0;
    m_autoSpinAnimations.SetActive(false);
}

void SlotsHUD::OnUpdate() {
    if (!m_bIsSpinOnHold) return;
    // The animation's own active state serves as the flag that the charge has begun, so the sound
    // plays once in a hold and not on every frame.
    if (m_OnHoldTimer >= holdToCharge && !m_autoSpinAnimations.ActiveSelf()) {
        m_autoSpinAnimations.SetActive(true);
        AudioManager::Instance()->PlaySound("slotsAutoCharge");
    }
    m_OnHoldTimer += Time::Delta();
    if (m_OnHoldTimer < holdToAutoSpin) return;
    // Ends the hold before the autospin starts; with the button still down, the next frame would
    // otherwise start it again.
    ClearHold();
    OnClickAutoSpin();
}

void SlotsHUD::OnClickAutoSpin() {
    AudioManager::PlayDefaultTapSound();
    // Checked again because the hold tested the bet when it began. A refusal leaves the count at
    // 0, as after OnClickStop, and the input untouched.
    m_autoSpinCount = CanMakeBet(m_totalBetValue) ? 1 : 0;
    if (m_autoSpinCount == 0) return SlotsSession::ReportBetTooHigh(m_totalBetValue);

    AudioManager::Instance()->PlaySound("popbt");
    AudioManager::Instance()->PlaySound("spinning", true);
    EnableInput(false);
    // The stop button appears only here, after the spin button has been made unready by
    // EnableInput(false).
    ShowAutoSpin(true);
    SlotsGameController::Instance()->CoroutineSpinWheel();
}

// Ends the autospin without halting the reels from here. The spin button returns in place of the
// stop button but stays unready, so no new spin can be clicked until input is enabled again.
void SlotsHUD::OnClickStop() {
    AudioManager::PlayDefaultTapSound();
    m_autoSpinCount = 0;
    ShowAutoSpin(false);
    ShowSpinReady(false);
    if (const auto machine = SlotsGameController::Instance()) machine->ResumeMusic();
}
