/*
 * Runs a looping pager whose pages slide between fixed points as a scroll value leaves its middle.
 * A drag or the two buttons change the value, ScrollNews places the pages from it, and
 * EndUpdateScroll makes a neighbouring page current and puts the value back to rest. These steps
 * share m_currentNews, m_goingRight and the scroll value. Apart from that, a backend reply refills
 * the redirections and starts loading the page pictures, and BackToMainLobby steps back through
 * the game modes.
 */
#include "lobby/news/legacy/NewsOverlay.h"

#include "backend/AWSController.h"
#include "engine/Tween.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"

#include <charconv>

using TarvelClient::TarvelCallbackReturn;

namespace {

constexpr float rest = 0.5f;
/// Some modes have no step back, and some steps keep the mode, so the way home needs a bound.
constexpr int mostStepsHome = 10;

/// Milliseconds after the earliest date; an empty text gives `ifEmpty`, and one that is no number nothing.
std::optional<DateTime> PageDate(const TarvelCallbackReturn& item, const std::string& key, DateTime ifEmpty) {
    const std::string text = TarvelClient::TextOf(item.Entries().value(key, Json()));
    if (text.empty()) return ifEmpty;
    int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // The whole text has to be a number: "12a" stops early and gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return DateTime::MinValue() + TimeSpan::FromMilliseconds(milliseconds);
}

} // namespace

void NewsOverlay::OnStart() {
    // Set before the listeners are attached, so that the first layout is left to the explicit
    // ScrollNews at the end.
    m_scroll.Set("value", rest);
    m_currentNews = 0;
    m_toggles.front().SetOn(true);
    m_scroll.On("valueChanged", Guard([this] { ScrollNews(); }));
    m_newsScrollRect.On("dragEnded", Guard([this] { EndUpdateScroll(); }));
    ScrollNews();
}

void NewsOverlay::Open() {
    BaseGameBundleOverlay::Open();
    SetActive(true);
    LoadingNews(false);
}

void NewsOverlay::Close() {
    AudioManager::PlayDefaultTapSound();
    SetActive(false);
}

void NewsOverlay::LoadingNews(bool condition) {
    m_defaultLoadingImage.SetActive(condition);
    m_boolScroll = !condition;
    ::SetActive(newsImg, !condition);
    m_next.SetInteractable(!condition);
    m_prev.SetInteractable(!condition);
    m_newsScrollRect.Set("enabled", !condition);
}

void NewsOverlay::ScrollNews() {
    if (m_isAnimating) return;
    // Runs from 1 at value 0, through 0 at rest, to -1 at value 1; a value of 0.25 gives 0.5, half
    // a step towards the next point.
    const float d = (rest - ScrollValue()) * 2;
    const int n = static_cast<int>(m_news.size());
    const int c = m_currentNews;
    const auto point = [this](int k) { return m_points[k].Position(); };
    // Adding n keeps the index from going negative: with five pages and page 0 current, pages 3,
    // 4, 0, 1 and 2 take points 0 to 4. With fewer than five, a page would be placed twice.
    m_news[(c - 2 + n) % n].SetPosition(point(0) + (point(1) - point(0)) * d);
    m_news[(c - 1 + n) % n].SetPosition(point(1) + (point(2) - point(1)) * d);
    m_news[c].SetPosition(point(2) + (point(3) - point(2)) * d);
    m_news[(c + 1) % n].SetPosition(point(3) + (point(4) - point(3)) * d);
    m_news[(c + 2) % n].SetPosition(point(4) + (point(4) - point(3)) * d);
}

void NewsOverlay::Previous() {
    AudioManager::PlayDefaultTapSound();
    m_goingRight = true;
    AnimateScroll();
}

void NewsOverlay::Next() {
    AudioManager::PlayDefaultTapSound();
    m_goingRight = false;
    AnimateScroll();
}

void NewsOverlay::AnimateScroll() {
    if (!newsImg.front().ActiveInHierarchy()) return;
    // A second tap must not leave two slides writing the same value.
    Tween::Stop(GetNode(), "slide");
    Tween::Value(this, ScrollValue(), m_goingRight ? 0.0f : 1.0f,
                 {.speed = m_speed, .name = "slide", .onComplete = [this] { EndUpdateScroll(); }},
                 [this](float value) { UpdateScroll(value); });
}

void NewsOverlay::UpdateScroll(float value) {
    m_scroll.Set("value", value);
}

void NewsOverlay::EndUpdateScroll() {
    const float value = ScrollValue();
    // Between these limits the last direction stays in force, so a drag that ends near rest still
    // turns a page.
    if (value <= 0.499f) m_goingRight = true;
    if (value >= 0.501f) m_goingRight = false;
    const int n = static_cast<int>(m_news.size());
    // With five pages and page 0 current, going right gives (0 + 4) % 5 = 4.
    m_currentNews = (m_currentNews + (m_goingRight ? n - 1 : 1)) % n;
    if (newsImg.front().ActiveInHierarchy()) m_toggles[m_currentNews].SetOn(true);
    // At value 0 the page before the current one already stands at point 2, so going back to rest
    // after the index has changed leaves it in place.
    m_scroll.Set("value", rest);
    ScrollNews();
}

void NewsOverlay::DisableOtherNews() {
    for (int page = 0; page < std::ssize(m_news); ++page)
        m_news[page].SetActive(page == m_currentNews);
    isAllNewsOn = false;
}

void NewsOverlay::EnableAllNews() {
    ::SetActive(m_news, true);
    isAllNewsOn = true;
}

void NewsOverlay::BackToMainLobby() {
    const GameMode mode = Profile::GetGameMode();
    if (mode == GameMode::MainLobby || mode == GameMode::SlotsMenu) return;
    // Reads the mode anew for each step and ends as soon as Standby is reached.
    for (int step = 0; step < mostStepsHome && Profile::GetGameMode() != GameMode::Standby; ++step) {
        const GameMode before = Profile::GetGameMode();
        TopBarHUD::Instance()->OnClickBack();
        // A mode without a step back would keep us here.
        if (Profile::GetGameMode() == before) break;
    }
}

Routine NewsOverlay::NewsImage() {
    // Sized beforehand, so that each callback can write to its own place.
    news.assign(newsImageUrl.size(), Sprite());
    for (size_t place = 0; place < newsImageUrl.size(); ++place)
        co_await SpriteStorage::Instance()->GetSpriteRoutine(
            AWSController::slotsDataStorageEndpoint() + newsImageUrl[place],
            [this, place](const Sprite& picture) { news[place] = picture; });
    for (size_t page = 0; page < news.size() && page < newsImg.size(); ++page)
        newsImg[page].SetSprite(news[page]);
}

void NewsOverlay::LoadWelcomeScreensCallback(const TarvelCallbackReturn& reply) {
    if (reply.GetCallbackType() != TarvelClient::CallbackType::SUCCESS) return;
    // A failed reply returns before this and keeps the earlier list.
    m_redirections.clear();
    const DateTime now = Clock::UtcNow();
    if (reply.Entries().contains("items") && reply.Entries()["items"].is_array())
        for (const TarvelCallbackReturn& item : reply.GetItems()) {
            const auto start = PageDate(item, "startDate", DateTime::MinValue());
            const auto end = PageDate(item, "endDate", DateTime::MaxValue());
            // Both ends are inclusive, and an item with an unreadable date is dropped.
            if (!start || !end || *start > now || *end < now) continue;
            const std::string redirection = TarvelClient::TextOf(item.Entries().value("redirection", Json()));
            m_redirections.push_back({.name = redirection,
                                      .redirection = redirection,
                                      .imageURL = AWSController::slotsDataStorageEndpoint() +
                                                  TarvelClient::TextOf(item.Entries().value("url", Json())),
                                      .startDate = *start,
                                      .endDate = *end});
        }
    StartRoutine(NewsImage());
}
