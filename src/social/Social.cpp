/*
 * Builds routes, posts behind a loading screen and loads pictures for the social code. The
 * optional result of Path goes straight into Post, which turns a missing path into a failed reply,
 * so callers deal with bad ids and refused requests in one place.
 */
#include "social/Social.h"

#include "backend/AWSController.h"
#include "core/Encoding.h"
#include "core/Format.h"
#include "core/Text.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/loading/LoadingIndicatorOverlay.h"

std::string Social::OwnId() {
    return PlayerDataManager::Instance()->PlayerId();
}

std::optional<std::string> Social::Path(std::string_view pattern, const std::vector<std::string>& segments) {
    std::string path(pattern);
    for (size_t index = 0; const std::string& segment : segments) {
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        // Segments fill the placeholders by position: "player/friends/{0}/{1}" with "p1" and "p2"
        // becomes "player/friends/p1/p2".
        path = Text::Replace(path, "{" + ToText(index++) + "}", Encoding::EscapeUrl(segment));
    }
    return path;
}

void Social::Post(const std::optional<std::string>& path, const std::string& body,
                  std::function<void(const Json&)> onReply) {
    // Here the callback runs before Post returns, not later as with a real request.
    if (!path) return onReply({{"status", false}});
    LoadingIndicatorOverlay::Instance()->OpenWithAction(
        AWSController::Instance()->SignedPostAsync(*path, body, std::move(onReply)));
}

// Both parameters are taken by value so that they live in the coroutine's frame through the wait;
// the lambda refers to that copy of the target.
Routine Social::BindPicture(std::string url, Image target) {
    if (url.empty()) co_return;
    co_await SpriteStorage::Instance()->GetSpriteRoutine(url, [&target](const Sprite& picture) {
        if (picture) target.SetSprite(picture);
    });
}
