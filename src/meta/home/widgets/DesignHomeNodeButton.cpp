/*
 * Plays the tap sound and makes this button's kind the selected one in the overlay above it.
 */
#include "meta/home/widgets/DesignHomeNodeButton.h"

#include "meta/home/DesignHomeOverlay.h"
#include "shell/audio/AudioManager.h"

void DesignHomeNodeButton::OnTapNodeButton() {
    AudioManager::Instance()->PlaySound("minigameTap");
    GetNode().GetComponentInParent<DesignHomeOverlay>()->SetSelectedFurniture(m_nodeClass);
}
