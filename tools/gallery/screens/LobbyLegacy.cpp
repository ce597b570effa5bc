// The older lobby screens. The running app has no way in to these.

#include "backend/legacy/TarvelFacade.h"
#include "engine/world/Clock.h"
#include "lobby/legacy/MainMenuOverlay.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/machines/legacy/FavoriteMachines.h"
#include "lobby/machines/legacy/FavoriteOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/legacy/NewsItem.h"
#include "lobby/news/legacy/NewsOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "tools/gallery/Gallery.h"

namespace {

/// As the older home screen would have left it.
void LeaveTheLobby(GameMode mode) {
    // Exist may find no lobby, and then there is nothing to close.
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->Close();
    Profile::SetGameMode(mode);
    // The bar is told last, as the mode has to be set before it can follow it.
    TopBarHUD::Instance()->UpdateMode();
}

void OpenThemes() {
    // The mode goes in before the overlay opens, so the themes screen comes up with the top bar
    // already changed.
    LeaveTheLobby(GameMode::SlotsMenu);
    ThemesOverlay::Instance()->Open();
}

} // namespace

GALLERY_SCREEN(ThemesOverlay) {
    OpenThemes();
}

// Out, in its place on the themes screen, which makes room for it.
GALLERY_SCREEN(ThemeDrawerOverlay) {
    OpenThemes();
    // The half second lets the themes screen settle before the drawer is tapped on it.
    pilot.Wait(0.5);
    pilot.Tap("Drawer");
    pilot.Wait(1);
}

GALLERY_SCREEN(ThemesOverlay_AddFavorite) {
    OpenThemes();
    pilot.Wait(0.5);
    // A hold, not a tap, is what asks to add a favorite, and it must last long enough to count as
    // one. The tile is found by the theme's display name, so a renamed theme still works.
    pilot.Hold(Theme::BeachParty.DisplayName(), 2.2);
}

GALLERY_SCREEN(FavoriteOverlay) {
    LeaveTheLobby(GameMode::Favorites);
    // The five favorites are added before the overlay opens, so that it has them to show from the
    // start. The empty variant below differs only in leaving this out.
    for (const Theme theme :
         {Theme::WitchForest, Theme::BeachParty, Theme::KnightSaga, Theme::JewelRush, Theme::WildWest})
        FavoriteMachines::Add(theme.Value());
    FavoriteOverlay::Instance()->Open();
}

GALLERY_SCREEN(FavoriteOverlay_Empty) {
    LeaveTheLobby(GameMode::Favorites);
    FavoriteOverlay::Instance()->Open();
}

GALLERY_SCREEN(MainMenuOverlay) {
    // Here the lobby is closed without LeaveTheLobby, so the game mode and the top bar stay as
    // they were.
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->Close();
    MainMenuOverlay::Instance()->Open();
    pilot.Wait(2);
}

GALLERY_SCREEN(MainMenuOverlay_NoBanners) {
    // The answer is a success with an empty list, not an error, so the menu is seen with nothing
    // to put in its banners. It has to be staged before the menu opens and asks for them.
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "GET settings?category=hero", "body": {"status": true, "items": []}}}})");
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->Close();
    MainMenuOverlay::Instance()->Open();
    pilot.Wait(2);
}

GALLERY_SCREEN(NewsOverlay) {
    const auto overlay = NewsOverlay::Instance();
    overlay->Open();
    // The welcome banner is requested here and its reply handed to the overlay's own callback. The
    // reply comes later, hence the two seconds of waiting below.
    Tarvel::Banner.Load("welcome", {}, 1, overlay->Guard([overlay](const TarvelClient::TarvelCallbackReturn& reply) {
        overlay->LoadWelcomeScreensCallback(reply);
    }));
    pilot.Wait(2);
}

GALLERY_SCREEN(NewsItem) {
    // The alias makes the inner column reachable from outside, and the loop at the end gets it by
    // that name to fill it.
    const Node list = Template::FromSource(R"(
        Popup {
            property alias rows: rows
            title: "MESSAGES"
            panelWidth: 1920
            Column { id: rows; spacing: 30 }
        })")
                          .Instantiate(GameLoader::Instance()->GetNode());
    // Date drops the time of day, and the messages are dated from it. Run on the 10th, they read
    // the 10th, the 8th and the 5th, so their ages stay the same whenever the screen is made.
    const DateTime today = Clock::UtcNow().Date();
    const NewsModel messages[] = {
        {1, "Welcome back!", "Your daily gift is waiting.|Open it before midnight.", "gift", "unread", today},
        {2, "New machine", "Pirate Quest has set sail.", "news", "read", today.AddDays(-2)},
        {3, "Tournament results", "You finished 4th in the weekend cup.", "news", "Read", today.AddDays(-5)},
    };
    for (const NewsModel& message : messages)
        Instantiate<NewsItem>(list.Get<Node>("rows"))->BindData(message);
}
