/*
 * Replaces the tween on the node with a linear one of its alpha.
 */
#include "slots/view/lines/Fader.h"

#include "engine/Tween.h"

void Fader::Fade(float from, float to, float seconds) {
    Tween::Stop(GetNode());
    // Without this, a node already at its goal would jump back to the other end.
    if (GetNode().Alpha() == to) return;
    Tween::Value(this, from, to, {.time = seconds, .ease = Ease::Linear},
                 [this](float alpha) { GetNode().SetAlpha(alpha); });
}
