// How a reel moves.

#include "slots/engine/reels/SlotsWheelSpin.h"

#include "engine/Tween.h"
#include "platform/Haptics.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr float autoSpinFactor = 1.3f;
// Passes after the first run at this multiple of m_speed, auto spin or not.
constexpr float passFactor = 1.75f;
constexpr float blurFadePerPass = 0.8f;
constexpr float sharpBelow = 0.001f;
/// How far a pass is taken to have got in its first two frames.
constexpr float firstFrameLead = 0.2f;
constexpr float secondFrameLead = 0.6f;
constexpr int cellsCopiedEachPass = 4;
constexpr const char* blurTween = "Blur";

} // namespace

// Leaves the reel at the start of a pass, with the end of the column in the window. Halt comes
// first, as a tween still running would move the reel away again.
void SlotsWheelSpin::Init(ThemeType mechanic) {
    m_currentThemeType = mechanic;
    m_firstSpin = m_doneSpinning = true;
    m_prespin = false;
    Halt();
    Place(m_startPosition.y);
    BlurEffect(0);
}

// Starts two moves: the wind-up, and the first pass, which is delayed by m_readyTime so that it
// begins as the wind-up ends. While m_prespin is set, passes repeat until StopAfter is called.
void SlotsWheelSpin::Spin(bool p_autoSpin) {
    // After a failed spin, the player may start the next while this reel is still running out.
    Halt();
    m_doneSpinning = false;
    m_prespin = true;
    m_prespinExtraSpins = 0;
    FadeBlur(0, m_blurDistance, 0, m_readyTime);
    Tween::MoveLocal(this, GetNode(), {m_startPosition.x, GetNode().LocalPosition().y + m_readyDistance},
                     {.time = m_readyTime});
    MoveToEndOfPass(p_autoSpin ? m_speed * autoSpinFactor : m_speed, m_readyTime);
}

// With 2, the current pass ends, two more follow as the count goes from 2 to 0, and the blur fades
// over 0.8 * 2 = 1.6.
void SlotsWheelSpin::StopAfter(int p_respinCount) {
    m_prespin = false;
    m_respinCount = p_respinCount;
    FadeBlur(m_blurDistance, 0, blurFadePerPass * static_cast<float>(p_respinCount), 0);
}

// The height matters on the opening spin, which starts from m_startPosition.y with the end of the
// column in view. A later spin starts from rest near 0.
bool SlotsWheelSpin::IsWindingUp() const {
    return m_prespin && m_prespinExtraSpins == 0 && GetNode().LocalPosition().y < m_startPosition.y / 2;
}

void SlotsWheelSpin::PlayStopFeedback() {
    AudioManager::Instance()->PlaySound("finishedspin");
    if (PlayerDataManager::Instance()->isVibrateEnable()) Service<Haptics>().Selection();
}

void SlotsWheelSpin::Halt() {
    Tween::Stop(GetNode());
    StopAllRoutines();
}

void SlotsWheelSpin::Place(float height) {
    GetNode().SetLocalPosition({m_startPosition.x, height});
}

void SlotsWheelSpin::MoveToEndOfPass(float speed, float delay) {
    Tween::MoveLocal(
        this, GetNode(), {m_startPosition.x, m_stopBounceDistance},
        {.speed = speed, .delay = delay, .ease = Ease::Linear, .onComplete = [this] { CompleteSpinning(); }});
}

void SlotsWheelSpin::CompleteSpinning() {
    if (m_prespin || m_respinCount > 0) {
        const auto last = std::span(m_slotsWheel->Cells()).last(cellsCopiedEachPass);
        for (int index = 0; index < cellsCopiedEachPass; ++index) {
            last[index]->SetSymbol(Cell(index)->Symbol(), true, true);
            // The lower cells of a tall wild have no picture, and their copies must have none either.
            last[index]->CopySprite(*Cell(index));
        }
        StartRoutine(Respin());
        return;
    }
    // Halt also ends a blur fade still under way, so BlurEffect(0) has to follow it. The move back
    // to 0 must start after it too, or it would be stopped as well.
    Halt();
    BlurEffect(0);
    PlayStopFeedback();
    Tween::MoveLocal(this, GetNode(), {m_startPosition.x, 0}, {.time = m_stopBounceTime, .ease = Ease::OutCubic});
    m_doneSpinning = true;
}

Routine SlotsWheelSpin::Respin() {
    // A pass ends at m_stopBounceDistance, not at 0, so the next one starts shifted by the same
    // distance.
    const float top = m_startPosition.y + m_stopBounceDistance;
    Place(top - firstFrameLead);
    MoveToEndOfPass(m_speed * passFactor, 0);
    // Passes made while waiting for the result are counted up, for Turning(); the ones ordered by
    // StopAfter are counted down.
    m_prespin ? ++m_prespinExtraSpins : --m_respinCount;
    co_await NextFrame();
    Place(top - secondFrameLead);
}

void SlotsWheelSpin::FadeBlur(float from, float to, float time, float delay) {
    // Stops the blur by its name only, so that a pass under way keeps moving.
    Tween::Stop(GetNode(), blurTween);
    Tween::Value(this, from, to, {.time = time, .delay = delay, .ease = Ease::Linear, .name = blurTween},
                 [this](float distance) { BlurEffect(distance); });
}

void SlotsWheelSpin::BlurEffect(float distance) {
    GetNode().Set("blur", distance);
    for (const auto& cell : m_slotsWheel->Cells())
        cell->SetInstantWinVisibility(distance < sharpBelow);
}
