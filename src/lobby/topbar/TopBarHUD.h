#pragma once

#include "core/DateTime.h"
#include "shell/bases/BaseOverlay.h"
#include "shell/support/GameMode.h"

class BackMenu;
class BalanceCounter;
class EntriesCounter;
class ExperienceMeter;
class FeaturedGroup;
class FlyInLayer;
class FreeCoinsButton;
class HeaderAvatar;
class HeaderCountdown;
class ToastNotification;
class UnreadBadge;
class VipButton;
enum class CollectiblesType;
enum class FurnitureClass;
enum class FurnitureType;

/// The header and footer that frame every screen, and the owner of "back". It shows balances and never changes one.
class TopBarHUD : public BaseOverlay<TopBarHUD> {
public:
    /// The game was joined from a What's Hot card, so leaving it returns there.
    static inline bool HasNavigatedFromWhatsHot = false;

    TopBarHUD();

    // Layout.
    void Open() override;
    /// Call it after every change of `GameMode`.
    void UpdateMode();
    void HideHeader(bool p_hide);
    void HideFooter(bool p_hide);
    void ChangeHeaderLayer(int layer);
    /// Notes in `m_prevMode` where to return to from the home-decoration game.
    void SaveGameMode();
    void EnableButtons(bool enable);

    // Going back.
    /// One step, taken at once. The source is "inactivity" after a long absence.
    void OnClickBack(bool silent = false, const std::string& source = "unspecified");
    void ReturnToLobby(bool useLoadingScreen, bool shouldClosePopups, const std::string& source = "unspecified");
    void OnClickBackMenu();

    // Menu buttons.
    void OnClickShop(bool silent = false);
    void OnClickCoins();
    void OnClickVIP();
    void OnClickCredits();
    void OnClickBriefcases(bool silent = false);
    void OnClickSettings(bool silent = false);
    void OnClickInfo(bool silent = false);
    void OnClickNews(bool silent = false);
    void OnClickGifts();
    void OnClickAvatar(bool silent = false);
    void OnClickCollections(bool silent = false);
    void OnClickDesignHome(bool silent = false);
    void OnClickSweeps();

    // Badges. One whose flag is absent stays as it is.
    void InitUnreadIndicatorsAndFriends();
    void UpdateAllUnreadIndicators(std::optional<bool> unreadNews, int unreadNewsAmount,
                                   std::optional<bool> unreadInbox, int unreadInboxAmount,
                                   std::optional<bool> unreadCollection, int unreadCollectionAmount);
    void DecrementAllUnreadIndicators(std::optional<bool> readNews, std::optional<bool> readInbox,
                                      std::optional<bool> readCollection);
    /// Counts the social badge from the lists themselves.
    Routine GetUnreadInidcatorSocial();

    // Featured tiles.
    void InitFeaturedContent();
    void ShowFeaturedContent();
    void HideFeaturedContent();
    void CheckForHasFeaturedActive();
    void AdjustMenus();

    // Counters. Each reads the balance from its owner.
    void UpdateCoins(bool p_bAnimate);
    void UpdateDiamonds(bool p_bAnimate);
    void UpdateExperience();
    void UpdateDailyEntries();
    void UpdateBingoCards();
    void UpdateTournamentPoints();

    // Fly-ins, from a world position. Credit the reward first: these only show it and refresh its counter.
    void SpawnCoinFromPosition(Vector2 startPosition, int64_t amount);
    void SpawnDiamondFromPosition(Vector2 startPosition, int amount);
    void SpawnEntryFromPosition(Vector2 startPosition, int total, int amount, int multiplier);
    void SpawnGoldenTicketFromPosition(Vector2 startPosition, int amount);

    // Toasts, one at a time. A reward flies from its toast once that is fully shown.
    void SpawnCoinWithToast(int64_t amount);
    void SpawnDiamondWithToast(int amount);
    void SpawnEntryWithToast(int total, int amount, int multiplier);
    void SpawnFurnitureWithToast(FurnitureType fType, FurnitureClass fClass);
    void SpawnCollectibleWithToast(CollectiblesType cType, int cIndex);
    void SpawnGenericToast(const std::string& message, const std::string& title, const Sprite& icon,
                           const std::string& currency, int multiplier, Action onToastShown = {});
    void HideToast();

    // Boosters, VIP and the avatar. `current` is the time in UTC.
    void UpdateXPBooster(DateTime current);
    void UpdateDropBooster(DateTime current);
    void UpdateDiamondBooster(DateTime current);
    void UpdateVIP(DateTime current);
    void UpdateVIPButton();
    void UpdateAvatar(const std::string& url, bool isLoggedIn = true);

    Node coinContainerObject{this, "coinContainerObject"};
    Label m_coinsText{this, "m_coinsText"};
    Weak<ToastNotification> m_toast = Field("m_toast");
    Weak<FreeCoinsButton> m_freeCoinsButton = Field("m_freeCoinsButton");
    GameMode m_prevMode = GameMode::Standby;
    /// While it is set, the lobbies leave room for the tiles: `Style.featuredWidth`, beside the tab column.
    bool hasFeaturedActive = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    /// The experience bar follows the player's experience while the top bar is enabled.
    void AddEventListener();
    void RemoveEventListener();

    void BindButtons();
    void ProcessLaunchLinks();
    Routine OnClickCollectionsRoutine(bool silent);
    Routine OnClickDesignHomeRoutine();

    void LeaveSlots(const std::string& source);
    void LeaveSweepstakes();
    Routine ReturnToLobbyRoutine(bool useLoadingScreen, bool shouldClosePopups, std::string source);
    void OnBackKey();

    Routine RefreshBadges();
    Routine CountUnreadNews();

    Routine SpawnCoinRoutine(Vector2 startPosition, int64_t amount);
    Routine SpawnDiamondRoutine(Vector2 startPosition, int amount);
    Routine SpawnEntryRoutine(Vector2 startPosition, int amount);
    Routine SpawnGoldenTicketRoutine(Vector2 startPosition, int amount);
    void SpawnItemWithToast(const std::string& name, const std::string& title, const Sprite& icon,
                            const std::string& currency);

    Node m_headerBar{this, "m_headerBar"};
    Node m_backButton{this, "m_backButton"};
    Node m_settingsButton{this, "m_settingsButton"};
    std::vector<Node> m_buttonsToDisable = Field("m_buttonsToDisable");
    Weak<HeaderAvatar> avatarButton = Field("avatarButton");
    Weak<BalanceCounter> coinCounter = Field("coinContainerObject");
    Weak<BalanceCounter> diamondCounter = Field("diamondCounter");
    // Where flying rewards land.
    Node m_coinIcon{this, "m_coinIcon"};
    Node m_diamondIcon{this, "m_diamondIcon"};
    Node m_dailyEntriesIcon{this, "m_dailyEntriesIcon"};
    Weak<ExperienceMeter> experienceMeter = Field("experienceMeter");
    Weak<EntriesCounter> dailyEntriesContainerObject = Field("dailyEntriesContainerObject");
    Label goldenTicketText{this, "goldenTicketCounter"};
    Node goldenTicketIcon{this, "goldenTicketIcon"};
    Label tournamentPointsGroup{this, "tournamentPointsGroup"};
    Weak<HeaderCountdown> m_expBooster = Field("m_expBooster");
    Weak<HeaderCountdown> m_dropBooster = Field("m_dropBooster");
    Weak<HeaderCountdown> m_diamondBooster = Field("m_diamondBooster");
    Weak<HeaderCountdown> m_vipBanner = Field("m_vipBanner");

    Node m_footerBar{this, "m_footerBar"};
    Node designHomeButton{this, "designHomeButton"};
    Node howToWinButton{this, "howToWinButton"};
    Node newsButton{this, "newsButton"};
    Weak<VipButton> vipButton = Field("vipButton");
    Weak<UnreadBadge> newsNotif = Field("newsNotif");
    Weak<UnreadBadge> socialNotif = Field("socialNotif");
    Weak<UnreadBadge> collectionNotif = Field("collectionNotif");
    Weak<FeaturedGroup> featuredGroup = Field("featuredGroup");

    // Canvases of their own, since they are drawn at other orders than the header.
    Weak<BackMenu> m_backMenuBar;
    Weak<FlyInLayer> m_flyIns;

    Action m_stopListeningForLinks;
};
