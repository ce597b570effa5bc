/*
 * Shows the player's balances, boosters, VIP state and avatar in the header. Each update reads its
 * value from the manager or HUD that owns it and passes it to a counter, label or countdown, so
 * callers change the balance first and then call the update. The coin counter has two sources:
 * during a slot tournament it shows the tournament's credits in place of the coins.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoHUD.h"
#include "core/Format.h"
#include "lobby/topbar/footer/VipButton.h"
#include "lobby/topbar/header/BalanceCounter.h"
#include "lobby/topbar/header/EntriesCounter.h"
#include "lobby/topbar/header/ExperienceMeter.h"
#include "lobby/topbar/header/HeaderAvatar.h"
#include "lobby/topbar/header/HeaderCountdown.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tournaments/TournamentHUD.h"

namespace {

/// The panel of the slot tournament being played, whose credits stand in for the coins.
Weak<TournamentHUD> RunningTournament() {
    // Null unless a tournament is set, the slots HUD exists and its panel is active in the
    // hierarchy; the counter then shows coins.
    if (Profile::GetOnTournament() <= 0 || !SlotsHUD::Exist()) return nullptr;
    const Node panel = SlotsHUD::Exist()->Tournament_HUD();
    return panel.ActiveInHierarchy() ? panel.GetComponent<TournamentHUD>() : nullptr;
}

/// None while a tournament's credits are not known: any number would be a guess.
std::optional<int64_t> CoinsOrCredits() {
    const auto tournament = RunningTournament();
    const std::optional<uint64_t> amount =
        tournament ? tournament->Credits() : std::optional(PlayerDataManager::Instance()->Coins());
    if (!amount) return std::nullopt;
    // Capped before the cast, since an unsigned amount above the signed maximum would turn
    // negative: 9223372036854775808 is shown as 9223372036854775807.
    return static_cast<int64_t>(std::min<uint64_t>(*amount, std::numeric_limits<int64_t>::max()));
}

} // namespace

void TopBarHUD::UpdateCoins(bool p_bAnimate) {
    coinContainerObject.Set("showsCredits", static_cast<bool>(RunningTournament()));
    // Passes the function rather than a number, so the counter can ask for the amount itself.
    coinCounter->Show(CoinsOrCredits, p_bAnimate);
}

void TopBarHUD::UpdateDiamonds(bool p_bAnimate) {
    diamondCounter->Show([] { return PlayerDataManager::Instance()->Diamonds(); }, p_bAnimate);
}

void TopBarHUD::UpdateExperience() {
    experienceMeter->Refresh();
}

void TopBarHUD::UpdateDailyEntries() {
    dailyEntriesContainerObject->Refresh();
}

void TopBarHUD::UpdateBingoCards() {
    const auto bingo = BingoDataManager::Instance();
    const int cards = bingo->NumberOfPrizeRoundCards();
    const std::optional<int> cap = bingo->GoldenTicketCap();
    // Three cards with a cap of 10 read "3/10"; without a cap they read "3".
    goldenTicketText.SetText(cap ? Format("{0}/{1}", cards, *cap) : std::to_string(cards));
}

void TopBarHUD::UpdateTournamentPoints() {
    const auto tournamentId = BingoHUD::Exist() ? BingoHUD::Exist()->ShownTournamentId() : std::nullopt;
    tournamentPointsGroup.SetActive(tournamentId.has_value());
    if (!tournamentId) return;
    const std::optional<int> points =
        PlayerDataManager::Instance()->GetTournamentPointsFromTournamentId(*tournamentId).totalPoints.Number();
    // Points that cannot be read leave the label visible but empty, so no false 0 is shown.
    tournamentPointsGroup.SetText(points ? Grouped(*points) : "");
}

void TopBarHUD::UpdateXPBooster(DateTime current) {
    // The countdown gets the time left: an expiry at 12:30 with a current time of 12:00 gives 30
    // minutes. Once the expiry has passed the span is negative and is handed on as it is.
    m_expBooster->Start(PlayerDataManager::Instance()->XPBoosterExpirationDate() - current);
}

void TopBarHUD::UpdateDropBooster(DateTime current) {
    m_dropBooster->Start(PlayerDataManager::Instance()->DropBoosterExpirationDate() - current);
}

void TopBarHUD::UpdateDiamondBooster(DateTime current) {
    m_diamondBooster->Start(PlayerDataManager::Instance()->DiamondBoosterExpirationDate() - current);
}

void TopBarHUD::UpdateVIP(DateTime current) {
    avatarButton->RefreshRing();
    // The countdown carries a callback that refreshes the VIP button; the direct call below brings
    // the button up to date at once.
    m_vipBanner->Start(PlayerDataManager::Instance()->VIPExpirationDate() - current, [this] { UpdateVIPButton(); });
    UpdateVIPButton();
}

void TopBarHUD::UpdateVIPButton() {
    vipButton->Refresh();
}

void TopBarHUD::UpdateAvatar(const std::string& url, bool /*isLoggedIn*/) {
    avatarButton->ShowPicture(url);
    avatarButton->RefreshRing();
}
