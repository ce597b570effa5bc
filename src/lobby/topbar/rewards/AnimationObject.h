#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// An icon in flight to the header. It drifts sideways evenly and gathers speed towards the end.
class AnimationObject : public Component {
public:
    /// Between world positions. It hides itself on arrival.
    void Animate(Vector2 p_initial, Vector2 p_target, Action onArrival = {});
    /// With another picture: the one flyer of furniture and collectibles shows what was won.
    void Animate(Vector2 p_initial, Vector2 p_target, const Sprite& p_image) {
        image.SetSprite(p_image);
        Animate(p_initial, p_target);
    }

private:
    Routine Fly(Vector2 initial, Vector2 target, Action onArrival);

    Image image{this, "image"};
    float flightSeconds = Field("flightSeconds");
};
