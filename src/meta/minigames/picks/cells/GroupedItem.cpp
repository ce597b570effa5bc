/*
 * Returns a plate to its closed look, clickable and without its extra image.
 */
#include "meta/minigames/picks/cells/GroupedItem.h"

void GroupedItem::ResetSprite() const {
    if (originalSprite && m_image.GetSprite()) m_image.SetSprite(originalSprite);
    m_Button.SetInteractable(true);
    m_image.SetBlocksInput(true);
    if (extraImage) extraImage.SetActive(false);
}
