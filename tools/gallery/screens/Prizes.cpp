#include "shell/popups/PopUpOverlay.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(RewardOverlay) {
    RewardOverlay::Instance()->Open({.cur2 = 15, .cur3 = 2'500'000, .cur4 = 120}, "CLAIM", "YOUR REWARD:");
}

GALLERY_SCREEN(RewardOverlay_Everything) {
    const auto prize =
        FromJsonText<PrizeDataModel>(R"({"cur1": 12.5, "cur3": 750000, "cur5": 1250, "xp": 900, "cur10": [
        {"type": "BINGO_P_CARD"}, {"type": "VIP", "metal": "GOLD", "days": 30},
        {"type": "BOOSTER", "booster": 2, "hours": 12}, {"type": "FREE_SPIN", "spins": 10}]})");
    RewardOverlay::Instance()->Open(prize, "CLAIM", "YOUR REWARD:");
}

GALLERY_SCREEN(ResultOverlay) {
    ResultOverlay::Instance()->Open("Bonus Coins", "You've been awarded 25K Coins!", 0.5f);
}

GALLERY_SCREEN(ResultOverlay_Double) {
    ResultOverlay::Instance()->Open("You won 1.2M!", "", 1, true);
}

GALLERY_SCREEN(PopUpOverlay) {
    PopUpOverlay::Instance()->OpenSuccess(250'000, 12);
}

GALLERY_SCREEN(PopUpOverlay_Collection) {
    PopUpOverlay::Instance()->OpenCollection(CollectiblesType::Stones, 500'000);
}
