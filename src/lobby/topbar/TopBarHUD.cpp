#include "lobby/topbar/TopBarHUD.h"

#include "lobby/topbar/FreeCoinsButton.h"

// TODO(topbar): the bodies.

TopBarHUD::TopBarHUD()
    : coinContainerObject(this, "coinContainerObject"),
      m_coinsText(this, "m_coinsText"),
      m_freeCoinsButton(GetNode().AddComponent<FreeCoinsButton>()) {}
void TopBarHUD::Open() {
    BaseOverlay::Open();
}
void TopBarHUD::UpdateMode() {}
void TopBarHUD::HideHeader(bool) {}
void TopBarHUD::HideFooter(bool) {}
void TopBarHUD::ChangeHeaderLayer(int) {}
void TopBarHUD::SaveGameMode() {}
void TopBarHUD::EnableButtons(bool) {}
void TopBarHUD::OnClickBack(bool, const std::string&) {}
void TopBarHUD::ReturnToLobby(bool, bool, const std::string&) {}
void TopBarHUD::OnClickBackMenu() {}
void TopBarHUD::OnClickShop(bool) {}
void TopBarHUD::OnClickCoins() {}
void TopBarHUD::OnClickVIP() {}
void TopBarHUD::OnClickCredits() {}
void TopBarHUD::OnClickBriefcases(bool) {}
void TopBarHUD::OnClickSettings(bool) {}
void TopBarHUD::OnClickInfo(bool) {}
void TopBarHUD::OnClickNews(bool) {}
void TopBarHUD::OnClickGifts() {}
void TopBarHUD::OnClickAvatar(bool) {}
void TopBarHUD::OnClickCollections(bool) {}
void TopBarHUD::OnClickDesignHome(bool) {}
void TopBarHUD::OnClickSweeps() {}
void TopBarHUD::InitUnreadIndicatorsAndFriends() {}
void TopBarHUD::UpdateAllUnreadIndicators(std::optional<bool>, int, std::optional<bool>, int, std::optional<bool>,
                                          int) {}
void TopBarHUD::DecrementAllUnreadIndicators(std::optional<bool>, std::optional<bool>, std::optional<bool>) {}
Routine TopBarHUD::GetUnreadInidcatorSocial() {
    co_return;
}
void TopBarHUD::InitFeaturedContent() {}
void TopBarHUD::ShowFeaturedContent() {}
void TopBarHUD::HideFeaturedContent() {}
void TopBarHUD::CheckForHasFeaturedActive() {}
void TopBarHUD::AdjustMenus() {}
void TopBarHUD::UpdateCoins(bool) {}
void TopBarHUD::UpdateDiamonds(bool) {}
void TopBarHUD::UpdateExperience() {}
void TopBarHUD::UpdateDailyEntries() {}
void TopBarHUD::UpdateBingoCards() {}
void TopBarHUD::UpdateTournamentPoints() {}
void TopBarHUD::SpawnCoinFromPosition(Vector2, int64_t) {}
void TopBarHUD::SpawnDiamondFromPosition(Vector2, int) {}
void TopBarHUD::SpawnEntryFromPosition(Vector2, int, int, int) {}
void TopBarHUD::SpawnGoldenTicketFromPosition(Vector2, int) {}
void TopBarHUD::SpawnCoinWithToast(int64_t) {}
void TopBarHUD::SpawnDiamondWithToast(int) {}
void TopBarHUD::SpawnEntryWithToast(int, int, int) {}
void TopBarHUD::SpawnFurnitureWithToast(FurnitureType, FurnitureClass) {}
void TopBarHUD::SpawnCollectibleWithToast(CollectiblesType, int) {}
void TopBarHUD::SpawnGenericToast(const std::string&, const std::string&, const Sprite&, const std::string&, int,
                                  Action) {}
void TopBarHUD::HideToast() {}
void TopBarHUD::UpdateXPBooster(DateTime) {}
void TopBarHUD::UpdateDropBooster(DateTime) {}
void TopBarHUD::UpdateDiamondBooster(DateTime) {}
void TopBarHUD::UpdateVIP(DateTime) {}
void TopBarHUD::UpdateVIPButton() {}
void TopBarHUD::UpdateAvatar(const std::string&, bool) {}
