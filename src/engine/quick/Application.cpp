/*
 * Holds the application's state and the work that waits for the main thread. Timed posts lie here
 * until `BeginFrame` finds them due and moves them to `Loop::Post`, the same queue that `Post` and
 * finished pool work use. Keys, links and focus come in from the host and are read back or passed
 * on to listeners.
 */
#include "engine/Loop.h"
#include "engine/quick/ApplicationState.h"
#include "engine/quick/SpriteData.h"
#include "engine/quick/Surface.h"
#include "engine/world/Clock.h"
#include "engine/world/Time.h"

#include "engine/Diagnostics.h"

#include <QThreadPool>

#include <map>

namespace {

// Ordered by due time in real seconds, so the first entry is the next one due; posts with equal
// times keep their order.
std::multimap<double, Action> timedPosts;
std::map<int, std::function<void(const std::string&)>> linkListeners;
std::string launchUrl;
bool hasFocus = true;
bool quitting = false;

} // namespace

ApplicationState& ApplicationState::Get() {
    static ApplicationState state;
    return state;
}

void ApplicationState::BeginFrame() {
    // Keys gathered since the last frame count as pressed for this one only.
    keysPressed = std::exchange(keysWaiting, {});
    while (!timedPosts.empty() && Time::HasReached(Time::RealElapsed(), timedPosts.begin()->first))
        Loop::Post(std::move(timedPosts.extract(timedPosts.begin()).mapped()));
}

void RunOnPool(Action work, Action thenOnMainThread) {
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(thenOnMainThread)]() mutable {
        // If `work` throws, the line after it is skipped and the follow-up is never posted.
        Diagnostics::Contain([&] {
            work();
            Loop::Post(std::move(then));
        });
    });
    // On the virtual clock work takes no time, so that a run repeats exactly.
    if (Clock::IsVirtual()) QThreadPool::globalInstance()->waitForDone();
}

std::string Application::Version() {
    return BRIVANA_VERSION;
}

std::filesystem::path Application::DataDirectory() {
    return ApplicationState::Get().dataDirectory;
}

std::filesystem::path Application::AssetDirectory() {
    // Goes two levels up from the executable: `/opt/game/bin/app` gives `/opt/game/assets`.
    static const auto directory =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return directory;
}

void Application::Post(Action action) {
    Loop::Post(std::move(action));
}

void Application::PostAfter(double realSeconds, Action action) {
    timedPosts.emplace(Time::RealElapsed() + realSeconds, std::move(action));
}

bool Application::WasKeyPressed(Key key) {
    return ApplicationState::Get().keysPressed.contains(key);
}

int Application::TouchCount() {
    return ApplicationState::Get().touchCount;
}

std::string Application::LaunchUrl() {
    return launchUrl;
}

Action Application::OnLink(std::function<void(const std::string&)> listener) {
    static int lastId = 0;
    linkListeners[++lastId] = std::move(listener);
    // The id is copied because `lastId` is static: without the copy, each of these actions would
    // erase the newest listener.
    return [id = lastId] { linkListeners.erase(id); };
}

bool Application::HasFocus() {
    return hasFocus;
}

void Application::UnloadUnusedAssets() {
    SpriteData::ForgetPixels();
    Surface::Qml().collectGarbage();
}

void Application::Quit() {
    // Only sets a flag. `Host::Run` tests it between steps, so the current frame is completed
    // first.
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

bool Application::HasShutDown() {
    return ApplicationState::Get().hasShutDown;
}

void Application::SetLaunchUrl(std::string url) {
    launchUrl = std::move(url);
}

void Application::DeliverLink(const std::string& url) {
    launchUrl = url;
    // Walks a copy, since a listener may remove itself or add others. One removed during delivery
    // is still called.
    for (const auto& entry : std::map(linkListeners))
        Diagnostics::Contain([&] { entry.second(url); });
}

void Application::SetFocus(bool focus) {
    // Broadcasts only when the value changes; the app starts out focused.
    if (std::exchange(hasFocus, focus) != focus) Loop::BroadcastFocus(focus);
}
