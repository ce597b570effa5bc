#pragma once

#include "engine/Component.h"

/// Turns a card over. A member of a class whose template is a `FlipCard`.
class CardFlip {
public:
    explicit CardFlip(Component* card);

    /// Ignored while the card is turning.
    void Start();
    /// At once.
    void Show(bool back);

    /// Changes when a turn ends.
    bool IsFlipped() const { return isFlipped; }
    /// Whether the back is shown, or will be when the turn under way has ended.
    bool IsHeadingForBack() const { return isFlipped != isFlipping; }

private:
    void ShowFace(bool back) const;
    void FinishFlip();
    void CleanUpFlip();

    Component* m_card;
    Node rotationPivotRect;
    Node frontGroup;
    Node backGroup;
    bool isFlipping = false;
    bool isFlipped = false;
};
