/*
 * Works out the free spins from the scatter count on opening, and hands them to the machine only
 * when the animation's end event arrives.
 */
#include "slots/view/popups/AdditionalSpinOverlay.h"

#include "core/Format.h"
#include "services/help/RateOverlay.h"
#include "slots/engine/SlotsGameController.h"

void AdditionalSpinOverlay::OnCreate() {
    animator.OnEvent("OnAnimationEnded", Guard(&AdditionalSpinOverlay::OnAnimationEnded));
}

void AdditionalSpinOverlay::Open() {
    BaseGameBundleOverlay::Open();
    Init();
}

void AdditionalSpinOverlay::Init() {
    const int scatters = SlotsGameController::Instance()->ScatterCounter();
    // 3 scatters give 5 spins, 4 give 10, and every other count gives 15.
    m_spinTimes = scatters == 3 ? 5 : scatters == 4 ? 10 : 15;
    count.SetText(ToText(m_spinTimes, "00"));
}

void AdditionalSpinOverlay::OnAnimationEnded() {
    // The player may have been taken back to the lobby meanwhile.
    if (SlotsGameController::IsLoaded()) {
        SlotsGameController::Instance()->AddFreeSpin(m_spinTimes);
        // The spins themselves pay nothing yet, so the win passed on is 0.
        SlotsGameController::Instance()->ApplyBonusWin(1, 0);
    }
    RateOverlay::Schedule();
    Close();
}
