/*
 * Takes each screen of the speech box from a call to the widgets. UpdateDialog stores the screen
 * in the members, SetDialog writes them to the widgets, and StartFade moves the opacity until
 * FinishFade settles it. Over a visible box SetDialog waits for a Swap fade to reach 0, so the
 * members can be a screen ahead of what the player sees. While isAnimating is set, neither a tap
 * nor the timer moves on.
 */
#include "tutorials/host/TutorialDialogDisplay.h"

#include "engine/Tween.h"
#include "engine/world/Camera.h"
#include "services/events/EventManager.h"
#include "services/help/HelpDeskManager.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr const char* fadeTween = "dialogFade";

} // namespace

void TutorialDialogDisplay::OnCreate() {
    dialogGroup.SetAlpha(0);
    dialogGroup.SetInteractable(false);
    dialogGroup.SetBlocksInput(false);
}

void TutorialDialogDisplay::UpdateDialog(std::string p_dialog, DialogAlignment p_boxAlignment,
                                         HostAlignment p_hostAlignment, HostVisualOption p_visual,
                                         HostAnimationOption p_anim, NextOption p_next, Action p_onNext, float p_timer,
                                         std::string p_disclaimer) {
    dialog = std::move(p_dialog);
    boxAlignment = p_boxAlignment;
    hostAlignment = p_hostAlignment;
    visual = p_visual;
    anim = p_anim;
    next = p_next;
    onNext = std::move(p_onNext);
    timer = p_timer;
    disclaimer = std::move(p_disclaimer);
    // A room serves one screen: taking it empties nextRoom, so a screen without its own
    // PlaceNextIn goes back to the row.
    room = std::exchange(nextRoom, {});

    // Opacity 0 is the sign that nothing shows; any other value, even partway through a fade,
    // means the old content must fade away first.
    if (dialogGroup.Alpha() != 0) return StartFade(FadeDirectionOption::Swap);
    SetDialog();
    StartFade(FadeDirectionOption::In);
}

void TutorialDialogDisplay::HideDialog() {
    StartFade(FadeDirectionOption::Out);
}

void TutorialDialogDisplay::SetDialog() {
    dialogText.SetText(dialog);
    dialogRect.Set("alignment", static_cast<int>(boxAlignment));
    PlaceBox();

    const bool onLeft = hostAlignment == HostAlignment::Left;
    leftHostAlignmentGroup.SetActive(onLeft);
    rightHostAlignmentGroup.SetActive(!onLeft);
    ::SetActive(hostObjects, visual == HostVisualOption::FullBody);
    ::SetActive(avatarObjects, visual == HostVisualOption::Avatar);
    if (visual != HostVisualOption::Hidden)
        for (const Animator& animation : hostAnimations)
            animation.Play(anim == HostAnimationOption::Hips ? "Hips" : "Wave");

    // The host takes room from the text on her side: a standing host less than an avatar, which sits in the box.
    const float hostInset = visual == HostVisualOption::FullBody ? 125 : 185;
    dialogTextRect.Set("insetLeft", onLeft ? hostInset : 50.f);
    dialogTextRect.Set("insetRight", onLeft ? 50.f : hostInset);
    nameTextRect.Set("inset", onLeft && visual != HostVisualOption::Hidden ? 95.f : 0.f);

    const bool byButton = next == NextOption::Button || next == NextOption::ButtonOrTime;
    dialogButton.SetInteractable(byButton);
    ::SetActive(buttonObjects, byButton);
    // The wait starts just before the fade-in, which counts towards it: of the default 5 seconds
    // the box is fully shown for about 4.8.
    if (next == NextOption::Time || next == NextOption::ButtonOrTime) currentTimer = StartRoutine(TimerRoutine());

    disclaimerText.SetText(disclaimer);
    disclaimerObject.SetActive(!disclaimer.empty());
}

// Adds up widths in canvas units and turns their share of the canvas into world units: 960 of 1920
// in a view 10 wide gives 5.
float TutorialDialogDisplay::WidestRoom(HostAnimationOption animation) const {
    const float worldWidth = Camera::ViewportToWorld({1, 0}).x - Camera::ViewportToWorld({0, 0}).x;
    const float host =
        dialogRect.Get<float>(animation == HostAnimationOption::Wave ? "wavingOverhang" : "restingOverhang");
    const float widest = dialogRect.Get<float>("widestWords") + host + dialogRect.Get<float>("arrowOverhang");
    return widest / Camera::CanvasSize().x * worldWidth;
}

void TutorialDialogDisplay::PlaceBox() {
    const Vector2 canvas = Camera::CanvasSize();
    // World and viewport y grow upwards while the offsets run down from the top: a viewport y of
    // 0.75 on a canvas 1000 high becomes 250.
    const auto toCanvas = [&](Vector2 world) {
        const Vector2 viewport = Camera::WorldToViewport(world);
        return Vector2{viewport.x * canvas.x, (1 - viewport.y) * canvas.y};
    };
    // A room without width or height counts as none, and the zeros written then clear what an
    // earlier room left.
    const bool placed = room.max.x > room.min.x && room.max.y > room.min.y;
    const Vector2 topLeft = placed ? toCanvas({room.min.x, room.max.y}) : Vector2{};
    const Vector2 bottomRight = placed ? toCanvas({room.max.x, room.min.y}) : Vector2{};
    dialogRect.Set("roomLeft", topLeft.x);
    dialogRect.Set("roomTop", topLeft.y);
    dialogRect.Set("roomRight", bottomRight.x);
    dialogRect.Set("roomBottom", bottomRight.y);
}

// Starts from the present opacity, so that a fade cutting another short does not jump. Out and
// Swap both run to 0 and part ways only in FinishFade.
void TutorialDialogDisplay::StartFade(FadeDirectionOption direction) {
    currentFadeDirection = direction;
    isAnimating = true;
    Tween::Stop(GetNode(), fadeTween);
    Tween::Value(this, dialogGroup.Alpha(), direction == FadeDirectionOption::In ? 1.f : 0.f,
                 {.time = fadeSeconds, .ease = Ease::Linear, .name = fadeTween, .onComplete = [this] { FinishFade(); }},
                 [this](float value) { UpdateFade(value); });
}

void TutorialDialogDisplay::UpdateFade(float value) {
    dialogGroup.SetAlpha(value);
    for (const Node& renderer : hostRenderers)
        renderer.SetAlpha(value);
}

// Input comes on only once a fade-in has ended. A Swap first ends as hidden, then changes the
// content at opacity 0, where the change cannot be seen.
void TutorialDialogDisplay::FinishFade() {
    isAnimating = false;
    const bool shown = currentFadeDirection == FadeDirectionOption::In;
    dialogGroup.SetAlpha(shown ? 1 : 0);
    dialogGroup.SetInteractable(shown);
    dialogGroup.SetBlocksInput(shown);
    if (currentFadeDirection != FadeDirectionOption::Swap) return;
    SetDialog();
    StartFade(FadeDirectionOption::In);
}

void TutorialDialogDisplay::OnNext() {
    if (isAnimating) return;
    // With ButtonOrTime the timer may still be waiting, and would call the callback a second time.
    currentTimer.Stop();
    currentTimer = {};
    // The callback may close the tutorial, and this box with it.
    if (const Action call = onNext) call();
}

Routine TutorialDialogDisplay::TimerRoutine() {
    co_await Seconds(timer);
    if (isAnimating) co_return;
    currentTimer = {};
    // Called through a copy, since the callback may hand over the next screen, and UpdateDialog
    // then replaces onNext while it runs.
    if (const Action call = onNext) call();
}

void TutorialDialogDisplay::OnDisclaimer() {
    AudioManager::PlayDefaultTapSound();
    HelpDeskManager::Instance()->OnClickTermsAndPrivacy();
    EventManager::Instance()->Record_Player_OpenLegal();
}
