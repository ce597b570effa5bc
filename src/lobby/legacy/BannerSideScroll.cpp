/*
 * Slides banners through three frames by moving one scroll value between 0 and 1, with 0.5 as
 * rest. A timer or an arrow starts a tween, and each step places the frames by that value. The end
 * of a slide makes a neighbour the current frame, loads the banner after it, returns the value to
 * rest and starts the timer again. Frames and banners are counted on separate rings, so each frame
 * remembers which banner it holds.
 */
#include "lobby/legacy/BannerSideScroll.h"

#include "engine/Tween.h"
#include "lobby/news/legacy/RedirectionNews.h"
#include "services/links/DeepLinkManager.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr float firstMoveSeconds = 6;
constexpr float nextMoveSeconds = 4;
constexpr float rest = 0.5f;

} // namespace

void BannerSideScroll::SetSideBanners(Banners banners) {
    m_banners = std::move(banners);
    m_bannerCount = static_cast<int>(m_banners.size());
    m_currentImagePlaceholder = 0;
    m_currentViewableBanner = 0;
    CancelInvoke("Next");
    GetNode().Set("empty", m_banners.empty());
    if (m_banners.empty()) return;

    const int last = m_bannerCount - 1;
    // Frame 0 is in view, frame 1 is to its right, and frame 2, its left neighbour on the ring,
    // takes the last banner. Five banners give 0, 1, 4; two give 0, 1, 1; a single one fills all
    // three.
    for (int frame = 0; frame < frames; ++frame)
        SetButtonProperties(frame < last && frame != frames - 1 ? frame : last, frame);
    m_scroll.Set("value", rest);
    ScrollNews();
    Invoke("Next", firstMoveSeconds, [this] { Next(); });
}

void BannerSideScroll::OnBannerPicture(const std::shared_ptr<RedirectionNews>& banner) {
    const auto listed = std::ranges::find(m_banners, banner);
    if (listed == m_banners.end()) return;
    const auto index = static_cast<int>(listed - m_banners.begin());
    if (banner->image) {
        for (int frame = 0; frame < frames; ++frame)
            if (m_frameBanners[frame] == index) newsImg[frame].SetSprite(banner->image);
        return;
    }

    m_banners.erase(listed);
    m_bannerCount = static_cast<int>(m_banners.size());
    if (m_banners.empty()) return SetSideBanners({});
    const bool wasInView = m_currentViewableBanner == index;
    // Indices past the removed banner move down by one. If the last banner was in view, the strip
    // wraps: of four, losing number 3 leaves a count of 3, so the view goes to 0.
    if (m_currentViewableBanner > index)
        --m_currentViewableBanner;
    else if (m_currentViewableBanner == m_bannerCount)
        m_currentViewableBanner = 0;
    for (int& shown : m_frameBanners)
        if (shown > index) --shown;
    // The neighbours are loaded again, since either may have held the banner that went.
    const int count = m_bannerCount;
    if (wasInView) SetButtonProperties(m_currentViewableBanner, m_currentImagePlaceholder);
    SetButtonProperties((m_currentViewableBanner + 1) % count, NextFrame());
    SetButtonProperties((m_currentViewableBanner + count - 1) % count, PreviousFrame());
}

// Copies the banner's link into the frame along with its picture, so that Redirect needs only the
// frame index.
void BannerSideScroll::SetButtonProperties(int banner, int imagePlaceholder) {
    if (banner < 0 || banner >= std::ssize(m_banners)) return;
    const RedirectionNews& news = *m_banners[banner];
    newsImg[imagePlaceholder].SetSprite(news.image);
    m_redirects[imagePlaceholder] = news.redirection;
    m_arg1[imagePlaceholder] = news.arg1;
    m_arg2[imagePlaceholder] = news.arg2;
    m_frameBanners[imagePlaceholder] = banner;
}

void BannerSideScroll::Next() {
    if (m_banners.empty()) return;
    // Drops a request once a slide has moved the value away from rest. Previous has no such check:
    // it starts towards 0 from wherever a running slide stands.
    if (const float value = ScrollValue(); value < 0.48f || value > 0.51f) return;
    CancelInvoke("Next");
    m_goingRight = false;
    AnimateScroll();
}

void BannerSideScroll::Previous() {
    if (m_banners.empty()) return;
    m_goingRight = true;
    AnimateScroll();
}

void BannerSideScroll::AnimateScroll() {
    Tween::Stop(GetNode(), "slide");
    Tween::Value(
        this, ScrollValue(), m_goingRight ? 0.0f : 1.0f,
        {.speed = m_speed, .ease = Ease::InOutCubic, .name = "slide", .onComplete = [this] { EndUpdateScroll(); }},
        [this](float value) { UpdateScroll(value); });
}

void BannerSideScroll::UpdateScroll(float p_value) {
    // Previous leaves the timer running, so the slide itself cancels it.
    CancelInvoke("Next");
    m_scroll.Set("value", p_value);
    ScrollNews();
}

void BannerSideScroll::ScrollNews() {
    // Turns the values 0, 0.5 and 1 into 1, 0 and -1. At value 1 the next frame stands on the
    // centre point, at 0 the previous one does.
    const float t = (rest - ScrollValue()) * 2;
    const Vector2 left = m_points[0].Position();
    const Vector2 centre = m_points[1].Position();
    const Vector2 right = m_points[2].Position();
    m_news[PreviousFrame()].SetPosition(left + (centre - left) * t);
    m_news[m_currentImagePlaceholder].SetPosition(centre + (right - centre) * t);
    m_news[NextFrame()].SetPosition(right + (right - centre) * t);
}

void BannerSideScroll::EndUpdateScroll() {
    const float value = ScrollValue();
    if (value <= 0.499f) m_goingRight = true;
    if (value >= 0.501f) m_goingRight = false;

    if (!m_banners.empty()) {
        const int count = m_bannerCount;
        // The frame index must change first, since PreviousFrame and NextFrame count from it.
        // Going right from frame 0 with banner 0 of 5, frame 2 with banner 4 becomes current, and
        // frame 1 takes banner 3.
        if (m_goingRight) {
            m_currentImagePlaceholder = PreviousFrame();
            m_currentViewableBanner = (m_currentViewableBanner + count - 1) % count;
            SetButtonProperties((m_currentViewableBanner + count - 1) % count, PreviousFrame());
        } else {
            m_currentImagePlaceholder = NextFrame();
            m_currentViewableBanner = (m_currentViewableBanner + 1) % count;
            SetButtonProperties((m_currentViewableBanner + 1) % count, NextFrame());
        }
    }
    // At rest the new current frame belongs on the centre point, where the slide has just brought
    // it, so the jump back to 0.5 does not show.
    m_scroll.Set("value", rest);
    if (!m_banners.empty()) Invoke("Next", nextMoveSeconds, [this] { Next(); });
    ScrollNews();
}

void BannerSideScroll::Redirect() {
    AudioManager::PlayDefaultTapSound();
    if (m_banners.empty()) return;
    const int frame = m_currentImagePlaceholder;
    DeepLinkManager::Instance()->ProcessAction(m_redirects[frame], m_arg1[frame], m_arg2[frame], false);
}
