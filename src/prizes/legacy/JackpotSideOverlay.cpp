/*
 * Runs a repeating banner cycle: `OpenPanel` slides the panel in and sets a timer for
 * `ClosePanel`, which slides it out, asks for another random name and sets a timer for the next
 * `OpenPanel`. Both slides go through `SlideTo`, which first drops pending timers and the running
 * tween, so one chain of steps runs at a time. The name reply is not waited for and fills in the
 * label and picture whenever it arrives.
 */
#include "prizes/legacy/JackpotSideOverlay.h"

#include "backend/legacy/TarvelFacade.h"
#include "engine/Localization.h"
#include "engine/Tween.h"
#include "engine/world/Random.h"
#include "platform/Configuration.h"
#include "shell/assets/SpriteStorage.h"

namespace {

constexpr const char* jackpotTypes[] = {"Minor", "Major", "Mega"};
constexpr float slideSeconds = 0.6f;
constexpr float shownSeconds = 5;

} // namespace

void JackpotSideOverlay::Open(const std::string& /*p_jackpotType*/) {
    SetActive(false);
    BaseGameBundleOverlay::Open();
    m_name.SetText("");
    OpenPanel();
}

void JackpotSideOverlay::SlideTo(const Node& place) {
    CancelInvoke();
    Tween::Stop(m_panel);
    Tween::Move(this, m_panel, place.Position(), {.time = slideSeconds});
}

void JackpotSideOverlay::OpenPanel() {
    SlideTo(m_openPosition);
    // Must follow `SlideTo`, whose `CancelInvoke` would drop this timer. The 5 seconds include the
    // 0.6 second slide, so the panel rests for about 4.4.
    Invoke("ClosePanel", shownSeconds, [this] { ClosePanel(); });
}

void JackpotSideOverlay::ClosePanel() {
    SlideTo(m_closePosition);
    RandomizeFakeBanner();
}

void JackpotSideOverlay::RandomizeFakeBanner() {
    Tarvel::Jackpot.GetRandomAvatar(Guard(&JackpotSideOverlay::RandomAvatarCallback));
    Invoke("OpenPanel", Random::Range(minTime, maxTime), [this] { OpenPanel(); });
}

void JackpotSideOverlay::RandomAvatarCallback(const TarvelClient::TarvelCallbackReturn& p_ret) {
    std::string name, url;
    // A failed reply leaves the previous name and picture in place.
    if (!p_ret.Succeeded() || !p_ret.TryGetValue("name", name)) return;
    const std::string line = std::string("{[NAME]} won the ") + jackpotTypes[Random::Range(0, 3)] + " Jackpot!";
    m_name.SetText(Localization::Translate("JackpotSideOverlay/" + line, line, {{"NAME", RichText::Escape(name)}}));
    // Set before the download, so that a reply without a picture does not keep the last winner's.
    m_avatarImage.SetSprite(defaultAvatar);
    if (!p_ret.TryGetValue("url", url) || url.empty()) return;
    StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(Configuration::GetText("legacy.avatarBaseUrl") + url,
                                                             [this](const Sprite& picture) {
                                                                 if (picture) m_avatarImage.SetSprite(picture);
                                                             }));
}
