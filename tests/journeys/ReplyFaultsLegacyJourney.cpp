// The older in-house backend's routes, and the older home screen's banners, which only its screens and managers call.

#include "backend/legacy/TarvelFacade.h"
#include "lobby/legacy/MainMenuOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/legacy/BannerManager.h"
#include "lobby/news/legacy/NewsOverlay.h"
#include "player/legacy/PlayerRankingManager.h"
#include "player/legacy/tags/PlayerTagManager.h"
#include "prizes/legacy/JackpotSideOverlay.h"
#include "sandbox/players/Regulars.h"
#include "shell/startup/GameLoader.h"
#include "social/legacy/FriendItem.h"
#include "social/legacy/LeaderboardsOverlay.h"
#include "tests/journeys/ReplyFaults.h"

namespace {

using namespace replyfaults;
using namespace TarvelClient;

/// In the lobby, as a player whom the older backend knows.
void SignedIn(Pilot& pilot) {
    // The user must be created before the token is set, because CurrentUser is dereferenced at
    // once.
    Lobby(pilot);
    Tarvel::CreateCurrentUser(TarvelCurrentUserType::GUEST);
    Tarvel::CurrentUser->SetToken("legacy");
}

// Copies the regulars out of the edit callback so that they can be used after it, and needs at
// least one of them. The item is placed directly under the loader's node, with no friends screen
// opened.
void Friend(Pilot& pilot) {
    std::vector<sandbox::Regular> regulars;
    pilot.Backend().Edit([&](sandbox::World& world) { regulars = sandbox::Regulars(world); });
    const sandbox::Regular& regular = regulars.at(0);
    Instantiate<FriendItem>(GameLoader::Instance()->GetNode())->Init(regular.id, regular.name, regular.photo);
}

// Makes the request directly but passes the reply to the overlay's own callback, so a spoilt reply
// meets the app's handling and not the test's.
void WelcomeBanners(Pilot&) {
    const auto overlay = NewsOverlay::Instance();
    overlay->Open();
    Tarvel::Banner.Load("New User", {}, 1, overlay->Guard([overlay](const TarvelCallbackReturn& reply) {
        overlay->LoadWelcomeScreensCallback(reply);
    }));
}

void FinalSession(Pilot&) {
    // The manager is created here before its instance is asked for and handed the reply.
    BannerManager::Create();
    const auto banners = BannerManager::Instance();
    Tarvel::Banner.FetchFinalSession(
        "New User", banners->Guard([banners](const TarvelCallbackReturn& reply) { banners->LoadFinalSession(reply); }));
}

// Swaps the newer lobby for the older menu, which leads to the hero banners being fetched.
void HomeScreen(Pilot&) {
    MainLobbyOverlay::Instance()->Close();
    MainMenuOverlay::Instance()->Open();
}

// No row carries the pays trait, so the wallet must stay as it was unless the fault leaves it
// unchecked.
const Route routes[] = {
    {"LegacyRanking", "setting/fetch_by_category", Lobby,
     [](Pilot&) {
         PlayerRankingManager::Create();
         PlayerRankingManager::Instance()->LoadRankingTable();
     }},
    {"LegacyPlayerTag", "usersettings/fetch?", SignedIn, [](Pilot&) { PlayerTagManager::LoadPlayerTag(); }},
    {"LegacySettingSave", "user_setting/edit", SignedIn, [](Pilot&) { PlayerTagManager::SaveTag(); }},
    {"LegacyLeaderboard", "leaderboard/top_usersetting", Lobby,
     [](Pilot&) { LeaderboardsOverlay::Instance()->Open(); }},
    {"LegacyFriend", "user/fetch_by_facebook", Lobby, Friend},
    {"LegacyAvatar", "usersettings/fetch_Aimg", Lobby, [](Pilot&) { JackpotSideOverlay::Instance()->Open("Mega"); }},
    {"LegacyWelcomeBanners", "banner/get_WSbanners", Lobby, WelcomeBanners},
    {"LegacyFinalSession", "banner/get_lastSession_new", Lobby, FinalSession},
    {"HeroBanners", "category=hero", Lobby, HomeScreen},
};

// Runs TheAppNeitherBreaksNorHangs over these rows too; the test body is shared, so a change to it
// affects this table as well.
INSTANTIATE_TEST_SUITE_P(LegacyRoutes, ReplyFaultsJourney, Cases(routes), CaseName);

} // namespace
