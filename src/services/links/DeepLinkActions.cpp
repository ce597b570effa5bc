/*
 * Maps action words to the screens, store calls, sign-ins and outside addresses they open. Run
 * walks a table whose rows pair one or more words with a handler, and the first row that holds the
 * word takes the action. Some handlers come from small factories that bind a button, a tab, a
 * login method or a configuration key; the others read what they need from the action itself. The
 * singletons are looked up inside the handlers, so building the table touches none of them.
 */
#include "services/links/DeepLinkActions.h"

#include "backend/login/CasinoServer.h"
#include "core/Format.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "player/avatars/AvatarOverlay.h"
#include "prizes/HowToWinOverlay.h"
#include "services/events/EventManager.h"
#include "services/help/HelpDeskManager.h"
#include "services/links/DeepLinkManager.h"
#include "shell/support/Tarvel.h"
#include "social/InboxDataManager.h"
#include "social/broadcasts/BroadcastOverlay.h"
#include "store/IAPManager.h"
#include "store/shop/ShopOverlay.h"

namespace {

using Link = const AppAction&;
using Handler = std::function<void(Link)>;

constexpr bool silent = true;

/// Taps one of a screen's buttons, without the sound.
template <class Screen>
Handler Tap(void (Screen::*onClick)(bool)) {
    // Screen is deduced from the member pointer, so &TopBarHUD::OnClickShop leads to
    // TopBarHUD::Instance(). A method inherited from a base class would deduce the base instead.
    return [onClick](Link) { (*Screen::Instance().*onClick)(silent); };
}

// The handler keeps the bare pointer, so the tab's text must outlive the table, as the literals
// below do.
Handler PrizesTab(const char* tab) {
    return [tab](Link) { MainLobbyOverlay::Instance()->OnClickSweepstakesLobby(silent, tab); };
}

Handler ShopTab(const char* tab) {
    return [tab](Link) { ShopOverlay::Instance()->OpenTab(tab, ""); };
}

Handler Login(const char* method) {
    return [method](Link) { CasinoServer::Instance()->Login(method); };
}

Handler OpenConfiguredAddress(const char* key) {
    // The key is looked up on each run, not when the table is built.
    return [key](Link) { Service<Device>().OpenUrl(Configuration::GetText(key)); };
}

void OpenMachine(Link link) {
    MainLobbyOverlay::Instance()->OnClickSlotsLobby(silent);
    // With "12" the lobby opens and then machine 12; when arg1 is not a number, the player stays
    // in the slots lobby.
    if (const auto theme = Text::Parse<int>(link.arg1)) MachineSelectionOverlay::Instance()->Open(*theme);
}

void RefreshLogin(Link) {
    // Repeats the login with the current authentication status, turned into the text that Login
    // takes.
    CasinoServer::Instance()->Login(ToText(AWSController::Instance()->currentAuthStatus));
}

void OpenArticle(Link link) {
    if (const auto id = Text::Parse<int64_t>(link.arg1)) HelpDeskManager::Instance()->OnClickArticleDeepLink(*id);
}

/// The marketing service shows the message when it receives the event.
void OpenInAppMessage(Link link) {
    const std::string details = Format("action: {0} / campaignID: {1}", link.action, link.arg1);
    Tarvel::Log(Format("DeepLinkManager||ProcessAction {0}", details), "INFO", "NONE", false);
    EventManager::Instance()->Record_Player_OpenInAppMessage(link.arg1);
}

void ClaimPromo(Link link) {
    // Doubling stays on unless arg2 is exactly "false", so a link without a second argument offers
    // it. Only the action word is put in lower case before this point, not the arguments.
    DeepLinkManager::Instance()->HandlePromoCodeClaim(link.arg1, link.arg2 != "false", false);
}

struct Entry {
    std::vector<std::string_view> words;
    Handler run;
};

// Words here must be in lower case, since the incoming word is lowered and then compared whole. A
// word listed in two rows would reach the earlier row alone.
const Entry entries[] = {
    // The lobby.
    {{"openslots"}, Tap(&MainLobbyOverlay::OnClickSlotsLobby)},
    {{"openmachine"}, OpenMachine},
    {{"openbingo"}, Tap(&MainLobbyOverlay::OnClickBingoLobby)},
    {{"opentournaments"}, Tap(&MainLobbyOverlay::OnClickTournamentLobby)},
    {{"opencashprizes"}, PrizesTab("")},
    {{"openrecentwinners", "openbingowinners", "opentournamentwinners"}, PrizesTab("recentwinners")},
    {{"openbingohistory", "opentournamenthistory"}, PrizesTab("history")},
    {{"openhowtowincash", "openbingoinfo", "opentournamentinfo"}, [](Link) { HowToWinOverlay::Instance()->Open(); }},

    // The shop.
    {{"openshop"}, Tap(&TopBarHUD::OnClickShop)},
    {{"openvip"}, ShopTab("vip")},
    {{"openfreecoins"}, ShopTab("freecoins")},
    {{"openbooster"}, ShopTab("booster")},
    {{"openbriefcase"}, ShopTab("briefcase")},
    {{"opentickets"}, ShopTab("credits")},
    {{"purchase"}, [](Link link) { IAPManager::Instance()->Purchase(link.arg1, link.arg2); }},
    {{"claimpromo", "promo"}, ClaimPromo},

    // Other screens.
    {{"opennews"}, Tap(&TopBarHUD::OnClickNews)},
    {{"openmansion"}, Tap(&TopBarHUD::OnClickDesignHome)},
    {{"opencollection"}, Tap(&TopBarHUD::OnClickCollections)},
    {{"opensettings"}, Tap(&TopBarHUD::OnClickSettings)},
    {{"openavatar"}, [](Link) { AvatarOverlay::Instance()->Open(); }},
    {{"openinbox", "opensocial"}, [](Link) { TopBarHUD::Instance()->OnClickGifts(); }},
    {{"openbroadcast"}, [](Link) { BroadcastOverlay::Instance()->OpenCurrent(); }},
    {{"addfriend", "invite"},
     [](Link link) { InboxDataManager::Instance()->AddFriend(link.arg1, link.arg2 == "true"); }},

    // Signing in.
    {{"applelogin"}, Login("Apple")},
    {{"googlelogin"}, Login("Google")},
    {{"facebookconnect", "facebookconnect2"}, Login("Guest")},
    {{"refreshlogin"}, RefreshLogin},

    // Outside services.
    {{"openarticle"}, OpenArticle},
    {{"googleplaystore"}, OpenConfiguredAddress("stores.googlePlayUrl")},
    {{"iosappstore"}, OpenConfiguredAddress("stores.appStoreReviewsUrl")},
    {{"openinappmessage", "forceopeninappmessage"}, OpenInAppMessage},
};

} // namespace

void DeepLinkActions::Run(const AppAction& action) {
    // Returning at the first match runs one handler at most; an unknown word falls out of the
    // loop.
    for (const Entry& entry : entries)
        if (std::ranges::count(entry.words, action.action) > 0) return entry.run(action);
}
