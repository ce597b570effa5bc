#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "lobby/news/legacy/RedirectionNews.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// Five news pages of the older backend on a carousel: the one in the middle faces the player, and a slide or a drag
/// brings its neighbour there.
class NewsOverlay : public BaseGameBundleOverlay<NewsOverlay> {
public:
    void Open() override;
    /// Only hides it, so that the pages stay.
    void Close() override;

    void Previous();
    void Next();
    void UpdateScroll(float value);
    void EndUpdateScroll();
    void ScrollNews();
    void AnimateScroll();
    void LoadingNews(bool condition);
    void DisableOtherNews();
    void EnableAllNews();
    void BackToMainLobby();
    Routine NewsImage();
    void LoadWelcomeScreensCallback(const TarvelClient::TarvelCallbackReturn& reply);
    void OnChangeScroll(float /*value*/) {}

    int CurrentNews() const { return m_currentNews; }
    const std::vector<RedirectionNews>& Redirections() const { return m_redirections; }

    bool m_isAnimating = false;

private:
    void OnStart() override;
    float ScrollValue() const { return m_scroll.Get<float>("value"); }

    std::vector<Node> m_news = Field("m_news");
    std::vector<Node> m_points = Field("m_points");
    std::vector<Toggle> m_toggles = Field("m_toggles");
    Node m_scroll{this, "m_scroll"};
    std::vector<Image> newsImg = Field("newsImg");
    Node m_defaultLoadingImage{this, "m_defaultLoadingImage"};
    Node m_newsScrollRect{this, "m_newsScrollRect"};
    Button m_next{this, "m_next", &NewsOverlay::Next};
    Button m_prev{this, "m_prev", &NewsOverlay::Previous};
    Button closeButton{this, "closeButton", &NewsOverlay::Close};
    /// Addresses in the content store.
    std::vector<std::string> newsImageUrl = Field("newsImageUrl");

    int m_currentNews = 0;
    bool m_goingRight = false;
    float m_speed = 2;
    std::vector<Sprite> news;
    bool m_boolScroll = false;
    bool isAllNewsOn = true;
    /// The pages that the last reply named. Nothing shows them yet.
    std::vector<RedirectionNews> m_redirections;
};
