/*
 * Passes a fixed set of views through the tray's slots. Each draw binds the view whose turn it is,
 * and the views used so far move on by one slot, the newest into slot 1. `Initialize` must precede
 * a round's first draw, as it restarts the count and hides the views in slot 0.
 */
#include "bingo/round/balls/BingoBallController.h"

#include "engine/world/Time.h"

namespace {

constexpr float slideSeconds = 0.3f;

void Approach(const Node& ball, const Node& slot, float share) {
    const Vector2 position = Lerp(ball.LocalPosition(), slot.LocalPosition(), share);
    ball.SetSize(Lerp(ball.Size(), slot.Size(), share));
    ball.SetLocalPosition(position);
}

} // namespace

void BingoBallController::Initialize() {
    drawCount = 0;
    m_remaining.SetText(std::to_string(BingoModel::ballCount));
    for (int view = 0; view < std::ssize(m_balls); ++view)
        MoveTo(view, 0, false);
}

void BingoBallController::Draw(const BingoModel& ball, int left, bool silent) {
    const int views = static_cast<int>(m_balls.size());
    m_remaining.SetText(std::to_string(left));
    m_balls[drawCount++ % views]->BindData(ball, silent);
    ParticleSystem_Play();

    const bool isFull = drawCount >= views;
    for (int view = 0; view < std::min(drawCount, views); ++view) {
        // With 6 views, the sixth draw sends view 0 to 6 % 6 = 0, out of sight, and the seventh
        // binds it anew and brings it to slot 1.
        const int slot = (drawCount - view) % views;
        // Going to slot 0 is a jump, since the view is hidden there. Silent draws jump too once
        // the tray is full.
        MoveTo(view, slot, slot != 0 && !(silent && isFull));
    }
}

void BingoBallController::MoveTo(int view, int slot, bool animate) {
    // An earlier slide would pull the ball back to a slot that it has left.
    m_slides[view].Stop();
    const Node& ball = m_balls[view]->GetNode();
    ball.SetActive(slot != 0);
    if (animate)
        m_slides[view] = StartRoutine(MoveToAnim(ball, m_checkpoints[slot]));
    else
        Approach(ball, m_checkpoints[slot], 1);
}

Routine BingoBallController::MoveToAnim(Node ball, Node slot) {
    for (float elapsed = 0; elapsed <= slideSeconds;) {
        elapsed += Time::Delta();
        // Each step starts from where the ball is now, so the shares compound: 1/3 and then 2/3
        // leave 2/9 of the way.
        Approach(ball, slot, elapsed / slideSeconds);
        co_await NextFrame();
    }
}

void BingoBallController::ParticleSystem_Play() {
    for (const ParticleSystem& effect : _particleSystem) {
        effect.Stop();
        effect.Play();
    }
}
