/*
 * Runs the older home screen: it fetches hero banners from the backend, filters and shows them,
 * and leads on to the slots, sweepstakes and tournament screens. Opening starts LoadBanners, which
 * fills the shared news list while a LoadSideBannerImage routine for each banner puts in the
 * picture or strikes the banner off. The strip receives the list once the first, second and last
 * pictures are settled. The three ways out share Leave, which raises the loading screen, hides the
 * menu and switches the game mode before the next screen opens.
 */
#include "lobby/legacy/MainMenuOverlay.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Clock.h"
#include "lobby/legacy/BannerSideScroll.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/news/legacy/RedirectionNews.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/BGOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "tournaments/TournamentLobby.h"

#include <charconv>

namespace {

constexpr int replySeconds = 29;
constexpr float iPadScale = 0.85f;
constexpr int tournamentLevel = 6;
constexpr double secondsBeforeLeaving = 0.1;

bool IsSignInOffer(const std::string& redirection) {
    const std::string action = Text::ToLower(redirection);
    return action == "facebookconnect" || action == "facebookconnect2" || action == "googlelogin" ||
           action == "applelogin";
}

} // namespace

// Only a positive left edge counts: 132 gives a shift of 1.32, while an all-zero rectangle gives
// 0.
float SafeAreaShift(Rect safeArea) {
    const bool isZero = safeArea.min == Vector2{} && safeArea.max == Vector2{};
    return !isZero && safeArea.min.x > 0 ? safeArea.min.x / 100 : 0;
}

// The whole text must be one number that fits 64 bits: "1500" gives 1.5 seconds after the epoch,
// while "1500ms", " 1500" and an overflowing number give nothing.
std::optional<DateTime> BannerDate(const std::string& text, DateTime ifEmpty) {
    if (text.empty()) return ifEmpty;
    int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return DateTime::FromUnixMilliseconds(milliseconds);
}

MainMenuOverlay::MainMenuOverlay() : sideBannerScroll(Field("sideBannerScroll")) {}

void MainMenuOverlay::OnCreate() {
    if (GameLoader::Instance() && GameLoader::Instance()->isIpad) mainLobbyRect.SetScale(iPadScale);
    const bool showsCash = RemoteSettings::ShouldDisplayCash();
    cashPrizesButton.SetActive(showsCash);
    tablesGamesButton.SetActive(!showsCash);
}

void MainMenuOverlay::OnUpdate() {
    // The top bar's featured tiles stand over the left edge.
    const auto topBar = TopBarHUD::Exist();
    GetNode().Set("makesRoom", topBar && topBar->hasFeaturedActive);
}

void MainMenuOverlay::Open() {
    Profile::SetGameMode(GameMode::Standby);
    ivra.SetActive(true);
    ShiftForSafeArea();
    BaseGameBundleOverlay::Open();
    SetActive(true);
    BGOverlay::Instance()->Open();
    TopBarHUD::Instance()->UpdateMode();
    // Once; but a load that closing cut short starts again.
    if (!m_bannersLoaded && !m_loading) m_loading = StartRoutine(LoadBanners());
}

void MainMenuOverlay::Close() {
    SetActive(false);
}

void MainMenuOverlay::ShiftForSafeArea() {
    // Once: the anchor keeps what an earlier opening added.
    if (m_shifted) return;
    m_shifted = true;
    const Node strip = sideBannerScroll->GetNode();
    strip.SetLocalPosition(strip.LocalPosition() + Vector2{SafeAreaShift(Camera::SafeArea()), 0});
}

void MainMenuOverlay::OnClickSlots(bool silent) {
    if (!silent) AudioManager::PlayDefaultTapSound();
    // ThemesOverlay::Open scrolls back to this stored place, so forgetting it makes the machine
    // list open without a restored position.
    Preferences::DeleteKey("scrollPos");
    Profile::SetOnTournament(0);
    StartRoutine(SlotsCoroutine());
}

void MainMenuOverlay::OnClickSweepstakesLobby(bool silent, const std::string& tab) {
    if (!silent) AudioManager::PlayDefaultTapSound();
    StartRoutine(SweepstakesLobbyCoroutine(tab));
}

void MainMenuOverlay::OnClickTournament(bool silent) {
    // Level 5 is turned away and level 6 passes; the refusal comes before the tap sound.
    if (PlayerDataManager::Instance()->Level() < tournamentLevel)
        return PromptOverlay::Instance()->Open("LEVEL REQUIREMENT", "You have to be level 6 to unlock this feature.");
    if (!silent) AudioManager::PlayDefaultTapSound();
    StartRoutine(TournamentHudCoroutine());
}

Routine MainMenuOverlay::Leave(GameMode mode) {
    LoadingOverlay::Instance()->Play(false, mode);
    co_await Seconds(secondsBeforeLeaving);
    Close();
    Profile::SetGameMode(mode);
    TopBarHUD::Instance()->UpdateMode();
}

Routine MainMenuOverlay::SlotsCoroutine() {
    co_await Leave(GameMode::SlotsMenu);
    ThemesOverlay::Instance()->Open();
}

// The tab is taken by value because the routine outlives the caller's string while it waits in
// Leave.
Routine MainMenuOverlay::SweepstakesLobbyCoroutine(std::string tab) {
    co_await Leave(GameMode::Sweepstakes);
    SweepstakesLobby::Instance()->OpenTab(tab);
}

Routine MainMenuOverlay::TournamentHudCoroutine() {
    co_await Leave(GameMode::TournamentLobby);
    TournamentLobby::Instance()->Open();
}

Routine MainMenuOverlay::LoadBanners() {
    // A load that was cut short may have left banners here, and starting over would list them
    // twice.
    news.clear();
    Json reply;
    co_await AWSController::Instance()->SignedGetAsync(
        "settings", "category=hero", [&reply](const Json& answer) { reply = answer; }, replySeconds);
    const auto response = FromJson<BannerResponseModel>(reply);
    const bool showsCash = RemoteSettings::ShouldDisplayCash();
    const DateTime now = Clock::UtcNow();
    int number = 0;
    for (const BannerDataModel& item : response.items) {
        // An empty bound becomes the earliest or latest date, so it excludes nothing; both bounds
        // are inclusive.
        const auto start = BannerDate(item.startDate, DateTime::MinValue());
        const auto end = BannerDate(item.endDate, DateTime::MaxValue());
        // A date that is no number says nothing about when to show the banner.
        if (!start || !end || *start > now || *end < now) continue;
        if (item.isCash && !showsCash) continue;

        // The number also rises for a sign-in offer that is then kept out of the list, so the
        // listed names can skip: banner_0, banner_2.
        auto banner = std::make_shared<RedirectionNews>(RedirectionNews{.name = Format("banner_{0}", number++),
                                                                        .redirection = item.redirection,
                                                                        .arg1 = item.arg1,
                                                                        .imageURL = item.url,
                                                                        .startDate = *start,
                                                                        .endDate = *end});
        StartRoutine(LoadSideBannerImage(banner));
        if (!IsSignInOffer(item.redirection) ||
            AWSController::Instance()->currentAuthStatus == AWSController::AuthType::Guest)
            news.push_back(std::move(banner));
    }

    // The wait ends when the list holds no more than `more` banners or the one at `index` has its
    // picture. The size is read anew at each check because a failed picture shrinks the list. With
    // five banners the calls below wait for 0, 1 and 4; with two, the third passes at once, and
    // the size test keeps an empty list from being indexed.
    const auto waitFor = [this](size_t more, size_t index) {
        return Until([this, more, index] {
            const size_t at = index == SIZE_MAX ? news.size() - 1 : index;
            return news.size() <= more || news[at]->image;
        });
    };
    co_await waitFor(0, 0);
    co_await waitFor(1, 1);
    co_await waitFor(2, SIZE_MAX);
    // Set only here, so a load stopped earlier leaves it false and Open can begin again.
    m_bannersLoaded = true;
    sideBannerScroll->SetSideBanners(news);
}

// The shared pointer keeps the banner alive until its picture arrives, even if it is not in the
// list. A failed download removes it from news, which also releases the waits in LoadBanners; the
// strip is told in either case.
Routine MainMenuOverlay::LoadSideBannerImage(std::shared_ptr<RedirectionNews> banner) {
    co_await SpriteStorage::Instance()->GetSpriteRoutine(AWSController::slotsDataStorageEndpoint() + banner->imageURL,
                                                         [this, banner](const Sprite& picture) {
                                                             if (picture)
                                                                 banner->image = picture;
                                                             else
                                                                 std::erase(news, banner);
                                                             sideBannerScroll->OnBannerPicture(banner);
                                                         });
}
