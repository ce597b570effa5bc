#include "engine/world/Scenes.h"
#include "meta/minigames/MinigameGameOverlay.h"
#include "slots/engine/Theme.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "slots/view/popups/AdditionalSpinOverlay.h"
#include "slots/view/popups/BigWinOverlay.h"
#include "slots/view/popups/MinigameOverlay.h"
#include "slots/view/popups/legacy/FreeSpinConfirmOverlay.h"
#include "slots/view/popups/legacy/GameOverOverlay.h"
#include "slots/view/popups/legacy/JackpotOverlays.h"
#include "slots/view/popups/legacy/SlotsJackpot.h"
#include "slots/view/popups/legacy/WinRateOverlay.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

void OpenPaytable(Pilot& pilot, SlotsPaytable::Page page) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    const auto paytable = Instantiate<SlotsPaytable>(SlotsHUD::Instance()->GetNode());
    paytable->Init();
    paytable->SetActive(true);
    paytable->OnGoToPage(page);
}

} // namespace

GALLERY_SCREEN(BigWinOverlay) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    BigWinOverlay::Instance()->Open(2'500'000, 25'000, false);
    pilot.Wait(2);
}

GALLERY_SCREEN(AdditionalSpinOverlay) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    AdditionalSpinOverlay::Instance()->Open();
}

GALLERY_SCREEN(MinigameOverlay) {
    MinigameOverlay::Instance()->Open();
}

GALLERY_SCREEN(MinigameGameOverlay) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    MinigameGameOverlay::Instance()->Open(FromJsonText<AWSResponseModels::MinigameInstantWinDataModel>(
        R"({"showValue": 25, "prizeValue": 90000, "multiplier": "2", "prizeSequence": [{"cur3": 3}, {"cur1": 1}, {"cur3": 6}]})"));
    pilot.Wait(8);
    pilot.Tap("MinigameItem[6]");
    pilot.Tap("MinigameItem[13]");
}

GALLERY_SCREEN(CumulativeOverlay) {
    SlotsPlay::Enter(pilot, Theme::PirateQuest);
    CumulativeOverlay::Instance()->AddReward(42'500);
    CumulativeOverlay::Instance()->AddProgress(12);
    pilot.Wait(2);
}

GALLERY_SCREEN(SlotsPaytable) {
    OpenPaytable(pilot, SlotsPaytable::Pays);
}

GALLERY_SCREEN(SlotsPaytable_Features) {
    OpenPaytable(pilot, SlotsPaytable::Features);
}

GALLERY_SCREEN(SlotsPaytable_CashPrizes) {
    OpenPaytable(pilot, SlotsPaytable::CashPrizes);
}

GALLERY_SCREEN(SlotsPaytable_Paylines) {
    OpenPaytable(pilot, SlotsPaytable::Paylines);
}

GALLERY_SCREEN(FreeSpinConfirmOverlay) {
    FreeSpinConfirmOverlay::Instance()->Open({});
}

GALLERY_SCREEN(GameOverOverlay) {
    GameOverOverlay::Instance()->Open("You won 125,000!", 125'000);
}

GALLERY_SCREEN(MegaJackpotOverlay) {
    MegaJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(MajorJackpotOverlay) {
    MajorJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(MinorJackpotOverlay) {
    MinorJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(SlotsJackpot) {
    const auto counter = Instantiate<SlotsJackpot>(Scenes::Persistent());
    counter->GetNode().SetPosition({});
    counter->Init();
    counter->AddJackpotCount();
    counter->ClaimJackpot();
}

GALLERY_SCREEN(WinRateOverlay) {
    WinRateOverlay::Instance()->Open();
    pilot.Tap("RESET");
}
