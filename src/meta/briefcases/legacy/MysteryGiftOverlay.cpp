/*
 * Pays a gift worked out from the player's level and shows it once the wallet has taken it. Open
 * fixes the level, from which the amounts, the texts and the later steps all follow. GiveRewards
 * strikes the gift off the owed list and opens a briefcase at every fifth level. Close then
 * decides whether a popup or tutorial comes next and whether the slot machine is let go.
 */
#include "meta/briefcases/legacy/MysteryGiftOverlay.h"

#include "core/Format.h"
#include "lobby/machines/ThemePopupOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaOverlay.h"
#include "platform/Preferences.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

namespace {

constexpr uint64_t coinsPerLevel = 250'000;
constexpr int lastRisingLevel = 100;
constexpr uint64_t coinsAtHighLevels = 5'000'000;
constexpr int diamondsPerLevel = 5;
constexpr int levelsBetweenBriefcases = 5;
constexpr int lastSilverLevel = 15;
constexpr int lastMachineLevel = 24;
constexpr int flyingCoins = 10;
const Payment::Pending pending{"Mystery Gift", "Your mystery gift is pending, you'll receive it at a later time."};

// Meant for multiples of five: 5 gives bronze, 10 and 15 give silver, and 20 upwards gives gold.
VIPType MetalAt(int level) {
    if (level == levelsBetweenBriefcases) return VIPType::BRONZE;
    return level <= lastSilverLevel ? VIPType::SILVER : VIPType::GOLD;
}

} // namespace

void MysteryGiftOverlay::Open(bool p_fromLevelUp) {
    // Kept in a member so that payment, texts and the entry struck off the list agree even if the
    // player's level changes while the screen is open.
    m_level = PlayerDataManager::Instance()->Level();
    m_fromLevelUp = p_fromLevelUp;
    // Of a gift that the wallet refuses nothing shows, and it stays owed.
    const Payment gift{.coins = static_cast<int64_t>(GetCoinReward()), .diamonds = GetDiamondReward()};
    gift.Pay(pending, [this] {
        BaseGameBundleOverlay::Open();
        SlotsGameController::HoldIfLoaded(true);
        if (const auto hud = SlotsHUD::Exist()) hud->SetAutoSpinCount(0);
        m_amountText.SetText(Tools::ConvertChips(GetCoinReward()));
        m_diamondText.SetText(ToText(GetDiamondReward()));
        m_levelText.SetText(ToText(m_level));
        GiveRewards();
    });
}

uint64_t MysteryGiftOverlay::GetCoinReward() const {
    // The maximum is taken while the number is still signed, because a negative one would wrap to
    // a huge value in the unsigned product. Level 5 gives 4 x 250,000 = 1,000,000 coins.
    return m_level <= lastRisingLevel ? std::max(m_level - 1, 0) * coinsPerLevel : coinsAtHighLevels;
}

int MysteryGiftOverlay::GetDiamondReward() const {
    return (m_level - 1) * diamondsPerLevel;
}

void MysteryGiftOverlay::GiveRewards() {
    const auto player = PlayerDataManager::Instance();
    std::erase(player->MysteryGifts(), m_level);
    // The gift's own coins and diamonds are already paid here; the briefcase is asked for
    // separately, and its end closes this screen as well.
    if (m_level % levelsBetweenBriefcases == 0)
        GachaOverlay::Instance()->OpenBriefcase(static_cast<int>(MetalAt(m_level)), true,
                                                Guard(&MysteryGiftOverlay::Close));
    TopBarHUD::Instance()->SpawnCoinFromPosition(m_levelText.Position(), flyingCoins);
    Preferences::SetInt("MysteryGiftClaimCount", Preferences::GetInt("MysteryGiftClaimCount") + 1);
}

void MysteryGiftOverlay::Close() {
    if (IsClosing()) return;
    BaseGameBundleOverlay::Close();
    const int homeLevel = SlotsDataManager::Instance()->DesignHomeUnlock();
    if (homeLevel < 1 || homeLevel != m_level) {
        if (m_fromLevelUp && Profile::GetOnTournament() != 1 && m_level <= lastMachineLevel) {
            ThemePopupOverlay::Instance()->Open();
            m_fromLevelUp = false;
        }
        // An existing theme popup leaves the machine held; otherwise nothing more is to come and
        // it may run again.
        if (!ThemePopupOverlay::Exist()) SlotsGameController::HoldIfLoaded(false);
    }
    if (m_level == homeLevel && !DesignHomeTutorialOverlay::HasCompletedTutorial())
        DesignHomeTutorialOverlay::Instance()->Open();
}
