/*
 * Collects the older backend's welcome banners by priority, loads their pictures and picks banners
 * for each session. LoadWelcomeScreensCallback rebuilds the groups and starts one DownloadImage
 * routine per readable banner; the routines find their banner again through priority and position,
 * so a group must keep its order until the next reply. LoadFinalSession sets the limit that
 * LoadWelcomeScreens uses to send the stored session counter back to 1. Beside this, ResetTime is
 * moved on by the server's clock.
 */
#include "lobby/news/legacy/BannerManager.h"

#include "backend/legacy/TarvelFacade.h"
#include "engine/world/Application.h"
#include "platform/Preferences.h"
#include "shell/assets/SpriteStorage.h"

using TarvelClient::TarvelCallbackReturn;

namespace {

constexpr auto sessionKey = "Session";

bool IsSuccess(const TarvelCallbackReturn& reply) {
    return reply.GetCallbackType() == TarvelClient::CallbackType::SUCCESS;
}

/// None when the reply has no list, as a failed one has none.
std::vector<TarvelCallbackReturn> ItemsOf(const TarvelCallbackReturn& reply) {
    return reply.Entries().contains("items") && reply.Entries()["items"].is_array()
               ? reply.GetItems()
               : std::vector<TarvelCallbackReturn>();
}

WelcomeData ReadBanner(const TarvelCallbackReturn& item) {
    WelcomeData banner{.Priority = item.Get<int>("priority"),
                       .ShopLevel = item.Get<int>("shop_level"),
                       .Placement = item.Get<int>("Placement"),
                       .Tag = item.Get<std::string>("tags"),
                       .BannerName = item.Get<std::string>("banner_name"),
                       .ImageURL = item.Get<std::string>("url"),
                       .Redirection = item.Get<std::string>("redirection"),
                       .CDOn = item.Get<std::string>("countdownIsOn") == "1",
                       .StartDate = item.Get<DateTime>("start_date")};
    if (banner.CDOn) banner.EndDate = item.Get<DateTime>("end_date");
    return banner;
}

} // namespace

void BannerManager::LoadWelcomeScreens() {
    m_currentSession = Preferences::GetInt(sessionKey, 1);
    // With a final session of 3, a stored 3 stays and a stored 4 becomes 1. Until a final session
    // is known, m_finalSession is 0 and a stored counter of 1 or more restarts at 1.
    if (m_finalSession < m_currentSession) {
        m_currentSession = 1;
        Preferences::SetInt(sessionKey, 1);
    }
}

void BannerManager::LoadFinalSession(const TarvelCallbackReturn& reply) {
    if (!IsSuccess(reply)) return;
    // A row without a whole number of sessions says nothing.
    for (const TarvelCallbackReturn& item : ItemsOf(reply))
        if (int session = 0; item.TryGetValue("session", session)) m_finalSession = session;
    LoadWelcomeScreens();
}

void BannerManager::LoadWelcomeScreensCallback(const TarvelCallbackReturn& reply) {
    m_welcomeData.clear();
    // Counted even for a failed reply, since the banners that pending downloads belong to are gone
    // in either case.
    ++m_reply;
    if (!IsSuccess(reply)) return;
    const auto items = ItemsOf(reply);
    for (const TarvelCallbackReturn& item : items) {
        WelcomeData banner;
        try {
            banner = ReadBanner(item);
        } catch (const std::exception& failure) {
            // One unreadable banner spoils only itself.
            Tarvel::Log(failure, "ERROR");
            continue;
        }
        auto& group = m_welcomeData[banner.Priority];
        group.push_back(banner);
        StartRoutine(DownloadImage(banner.ImageURL, banner.Priority, static_cast<int>(group.size()) - 1));
    }
    if (items.empty()) HasLoadedOne = true;
}

Routine BannerManager::DownloadImage(std::string url, int priority, int position) {
    const int reply = m_reply;
    Sprite picture;
    co_await SpriteStorage::Instance()->GetSpriteRoutine(url, [&picture](const Sprite& loaded) { picture = loaded; });
    // A newer reply has replaced the banner that this picture was for.
    const auto group = m_welcomeData.find(priority);
    if (reply != m_reply || group == m_welcomeData.end() || position >= std::ssize(group->second)) co_return;

    group->second[position].Image = picture;
    HasLoadedOne = std::ranges::all_of(group->second, [](const WelcomeData& banner) { return bool(banner.Image); });
    if (HasLoadedOne) OnGroupComplete();
    co_await NextFrame();
}

// Acts once, until Init or the R key clears showfirstbanner. The first time it only sets the
// flags; after that it also asks for the server's time.
void BannerManager::OnGroupComplete() {
    if (showfirstbanner) return;
    if (initial_show) CompareTime();
    initial_show = true;
    showfirstbanner = true;
}

std::vector<WelcomeData> BannerManager::GetCurrentWelcome() {
    std::vector<WelcomeData> banners;
    // Expects priorities without gaps from 0 or 1: with groups 1, 2 and 3 it tries 0 to 3 and
    // finds nothing at 0. Session 4 takes index 1 of a group of three, as 4 % 3 is 1.
    for (int priority = 0; priority <= std::ssize(m_welcomeData); ++priority)
        if (const auto group = m_welcomeData.find(priority); group != m_welcomeData.end() && !group->second.empty())
            banners.push_back(group->second[m_currentSession % group->second.size()]);
    // The counter is only raised here; going back to 1 is left to LoadWelcomeScreens.
    Preferences::SetInt(sessionKey, ++m_currentSession);
    return banners;
}

void BannerManager::CompareTime() {
    Tarvel::Setting.LoadServerTime(Guard(&BannerManager::CompareServerTimeCallback));
}

void BannerManager::CompareServerTimeCallback(const TarvelCallbackReturn& reply) {
    if (!IsSuccess(reply)) return;
    // ResetTime moves only once it has passed: with ResetMin at 60 and a reset at 10:00, a server
    // time of 10:05 gives 11:05, while 9:55 changes nothing.
    for (const TarvelCallbackReturn& item : ItemsOf(reply))
        if (const auto now = DateTime::Parse(item.Get<std::string>("now")); now && *now > ResetTime)
            ResetTime = now->AddMinutes(ResetMin);
}

void BannerManager::OnUpdate() {
    if (Application::WasKeyPressed(Key::R)) showfirstbanner = false;
}
