/*
 * Announces rewards under the top bar and sends their icons flying to it. The calls with a toast
 * queue a banner together with a callback, and the flight starts from the banner's icon once that
 * banner is fully shown. The calls with a start position skip the banner and start the flight at
 * once. Currencies send a stream of pooled icons through one shared coroutine, while furniture and
 * collectibles send a single flyer to the settings button. Sweepstakes entries are dropped on both
 * routes while the remote setting hides them.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "meta/home/DesignHomeManager.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Tools.h"
#include "store/shop/ShopOverlay.h"

namespace {

// Caps the icons, not the reward: 3 coins send 3 icons, 250 coins send 10, which takes about a
// second at the interval below.
constexpr int64_t mostIcons = 10;
constexpr double secondsBetweenIcons = 0.1;
// Below 1, so the toast leaves its multiplier label blank.
constexpr int noMultiplier = -1;

// The parameters are taken by value because the coroutine goes on after the caller's temporaries
// are gone. An amount of zero or less releases nothing.
Routine Stream(Weak<AnimationObjectPool> pool, Vector2 start, std::function<Vector2()> landing, int64_t amount,
               std::string soundOfEach = {}) {
    for (int64_t released = 0; released < std::min(amount, mostIcons); ++released) {
        // The landing point is asked for again for each icon, so a target that moves during the
        // stream is still hit by the later ones.
        pool->ReleaseAnimationObject(start, landing());
        if (!soundOfEach.empty()) AudioManager::Instance()->PlaySound(soundOfEach);
        co_await Seconds(secondsBetweenIcons);
    }
}

/// Follows the icon, which moves when the header changes its layout.
std::function<Vector2()> PositionOf(const Node& icon) {
    // Captures the node by value, so the function does not depend on the caller's reference while
    // the stream is running.
    return [icon] { return icon.Position(); };
}

Sprite CurrencyIcon(const std::string& currency) {
    return SpriteStorage::Instance()->GetCurrencySprite(currency, -1);
}

} // namespace

void TopBarHUD::SpawnCoinFromPosition(Vector2 startPosition, int64_t amount) {
    StartRoutine(SpawnCoinRoutine(startPosition, amount));
}

void TopBarHUD::SpawnDiamondFromPosition(Vector2 startPosition, int amount) {
    StartRoutine(SpawnDiamondRoutine(startPosition, amount));
}

void TopBarHUD::SpawnEntryFromPosition(Vector2 startPosition, int /*total*/, int amount, int /*multiplier*/) {
    if (RemoteSettings::ShouldDisplaySweepstakes()) StartRoutine(SpawnEntryRoutine(startPosition, amount));
}

void TopBarHUD::SpawnGoldenTicketFromPosition(Vector2 startPosition, int amount) {
    StartRoutine(SpawnGoldenTicketRoutine(startPosition, amount));
}

Routine TopBarHUD::SpawnCoinRoutine(Vector2 startPosition, int64_t amount) {
    // One sound covers the whole stream. The other currencies pass a sound that plays with each
    // icon instead.
    AudioManager::Instance()->PlaySound("claim_coins");
    // The counter is told before the first icon leaves, not after the last one lands.
    UpdateCoins(true);
    co_await Stream(m_flyIns->m_coinPool, startPosition, PositionOf(m_coinIcon), amount);
}

Routine TopBarHUD::SpawnDiamondRoutine(Vector2 startPosition, int amount) {
    UpdateDiamonds(true);
    co_await Stream(m_flyIns->m_diamondPool, startPosition, PositionOf(m_diamondIcon), amount, "moneygain");
}

Routine TopBarHUD::SpawnEntryRoutine(Vector2 startPosition, int amount) {
    UpdateDailyEntries();
    co_await Stream(m_flyIns->m_entryPool, startPosition, PositionOf(m_dailyEntriesIcon), amount, "entry_earned_sfx");
}

Routine TopBarHUD::SpawnGoldenTicketRoutine(Vector2 startPosition, int amount) {
    // The target is read once, so closing the shop halfway through the stream does not matter: the
    // remaining icons still head for the same point.
    const Vector2 landing = (ShopOverlay::IsShown() ? ShopOverlay::Exist()->gTicketIcon : goldenTicketIcon).Position();
    co_await Stream(
        m_flyIns->m_goldenTicketPool, startPosition, [landing] { return landing; }, amount, "furniture_earned_sfx");
}

void TopBarHUD::SpawnCoinWithToast(int64_t amount) {
    const std::string message =
        RemoteSettings::UseCur3Conversion() ? Tools::ConvertChips(amount, false) : Grouped(amount);
    // The start position is read inside the callback, when this toast has had its turn, and not
    // now, while others may still be queued ahead of it.
    SpawnGenericToast(message, "COINS EARNED", CurrencyIcon("cur3"), "cur3", noMultiplier,
                      [this, amount] { SpawnCoinFromPosition(m_toast->IconPosition(), amount); });
}

void TopBarHUD::SpawnDiamondWithToast(int amount) {
    const bool boosted = PlayerDataManager::Instance()->DiamondBoosterExpirationDate() > Clock::UtcNow();
    // The amount already includes the booster's doubling, so it is halved to show the sum: 50
    // reads "50 = 25 x 2".
    const std::string message = boosted ? Format("{0} = {1} x 2", amount, amount / 2) : Grouped(amount);
    SpawnGenericToast(message, "DIAMONDS EARNED", CurrencyIcon("cur4"), "cur4", boosted ? 2 : 1,
                      [this, amount] { SpawnDiamondFromPosition(m_toast->IconPosition(), amount); });
}

void TopBarHUD::SpawnEntryWithToast(int total, int amount, int multiplier) {
    if (!RemoteSettings::ShouldDisplaySweepstakes()) return;
    // The text leads with the total, but the stream is sized by the amount before multiplying: a
    // total of 30 from 10 at multiplier 3 reads "30 = 10 x 3" and sends 10 icons.
    const std::string message = multiplier < 2 ? Grouped(total) : Format("{0} = {1} x {2}", total, amount, multiplier);
    // Starts the routine directly, since the setting was already checked above.
    SpawnGenericToast(message, "ENTRIES EARNED", CurrencyIcon("cur2"), "cur2", multiplier,
                      [this, amount] { StartRoutine(SpawnEntryRoutine(m_toast->IconPosition(), amount)); });
}

void TopBarHUD::SpawnFurnitureWithToast(FurnitureType fType, FurnitureClass fClass) {
    const auto home = DesignHomeManager::Instance();
    SpawnItemWithToast(home->GetFurnitureFullName(fType, fClass), "FURNITURE EARNED",
                       home->GetFurnitureIcon(fType, fClass), "FURNITURE");
}

void TopBarHUD::SpawnCollectibleWithToast(CollectiblesType cType, int cIndex) {
    const auto collections = CollectiblesManager::Instance();
    SpawnItemWithToast(collections->GetCollectionNames(cType, cIndex), "COLLECTIBLE EARNED",
                       collections->GetCollectionIcons(cType, cIndex), "COLLECTIBLE");
}

void TopBarHUD::SpawnItemWithToast(const std::string& name, const std::string& title, const Sprite& icon,
                                   const std::string& currency) {
    // The icon is copied into the callback because the toast may wait in the queue long after the
    // caller's reference has ended.
    SpawnGenericToast(name, title, icon, currency, noMultiplier, [this, icon] {
        AudioManager::Instance()->PlaySound("furniture_earned_sfx");
        m_flyIns->m_furnitureAnimation->Animate(m_toast->IconPosition(), m_settingsButton.Position(), icon);
    });
}

void TopBarHUD::SpawnGenericToast(const std::string& message, const std::string& title, const Sprite& icon,
                                  const std::string& currency, int multiplier, Action onToastShown) {
    // The braces fill the fields by position. Title comes before message there, the reverse of
    // this method's parameters, and both are strings, so a swap would still compile.
    m_toast->ShowToast({title, message, icon, currency, multiplier, std::move(onToastShown)});
}

void TopBarHUD::HideToast() {
    m_toast->HideToast();
}
