/*
 * Buys a VIP package in the shop, then taps the prompt's okay button at every check of the last
 * wait, to show that such eager tapping still ends with the gacha overlay open and the prompt
 * gone.
 */
#include "tests/lobby/main/LobbyTest.h"

namespace {

using VipBriefcasePrompt = LobbyTest;

TEST_F(VipBriefcasePrompt, TappingOkOnEveryFrameStillLeadsToTheBriefcase) {
    Load();
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Tap("ShopOverlay.m_vipToggle");
    pilot.Tap("ShopOverlay.vipIAP[2]");
    pilot.Until("PAY");
    pilot.Tap("PAY");
    pilot.Until("AWESOME");
    pilot.Tap("AWESOME");
    pilot.Until("Let's open your included briefcase!");
    pilot.Until(
        "the briefcase",
        [&] {
            pilot.TryTap("PromptOverlay.okayButton");
            return pilot.Sees("GachaOverlay") && !pilot.Sees("PromptOverlay");
        },
        5);
}

} // namespace
