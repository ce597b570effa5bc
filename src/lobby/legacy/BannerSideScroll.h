#pragma once

#include "engine/Widgets.h"

#include <array>
#include <memory>

struct RedirectionNews;

/// A strip of banners that slides one at a time, by itself and on its arrows. Three frames take turns on a ring:
/// the one that leaves the view goes round to the other end and takes the banner that comes next there.
class BannerSideScroll : public Component {
public:
    using Banners = std::vector<std::shared_ptr<RedirectionNews>>;

    /// An empty list shows nothing and moves nothing.
    void SetSideBanners(Banners banners);
    /// A banner's picture came after the hand-over, or failed: the strip then goes on without that banner.
    void OnBannerPicture(const std::shared_ptr<RedirectionNews>& banner);
    void Next();
    void Previous();
    void Redirect();
    void ScrollNews();
    void UpdateScroll(float p_value);
    void EndUpdateScroll();

    int CurrentBanner() const { return m_currentViewableBanner; }
    int CurrentFrame() const { return m_currentImagePlaceholder; }
    /// The banner that a frame shows; -1 for none.
    int BannerInFrame(int frame) const { return m_frameBanners[frame]; }
    Sprite PictureInFrame(int frame) const { return newsImg[frame].GetSprite(); }

private:
    static constexpr int frames = 3;

    void OnStart() override { ScrollNews(); }
    void SetButtonProperties(int banner, int imagePlaceholder);
    void AnimateScroll();
    float ScrollValue() const { return m_scroll.Get<float>("value"); }
    int PreviousFrame() const { return (m_currentImagePlaceholder + frames - 1) % frames; }
    int NextFrame() const { return (m_currentImagePlaceholder + 1) % frames; }

    std::vector<Node> m_news = Field("m_news");
    std::vector<Node> m_points = Field("m_points");
    std::vector<Image> newsImg = Field("newsImg");
    Node m_scroll{this, "m_scroll"};
    Button previousButton{this, "previousButton", &BannerSideScroll::Previous};
    Button nextButton{this, "nextButton", &BannerSideScroll::Next};
    Button bannerButton{this, "bannerButton", &BannerSideScroll::Redirect};
    float m_speed = Field("m_speed");

    std::array<std::string, frames> m_redirects;
    std::array<std::string, frames> m_arg1;
    std::array<std::string, frames> m_arg2;
    std::array<int, frames> m_frameBanners{-1, -1, -1};
    Banners m_banners;
    int m_currentImagePlaceholder = 0;
    int m_currentViewableBanner = 0;
    bool m_goingRight = false;
    int m_bannerCount = 3;
};
