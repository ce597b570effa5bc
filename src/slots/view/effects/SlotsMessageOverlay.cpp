/*
 * Each opening swaps the message box in the holder for a new copy of the stored one.
 */
#include "slots/view/effects/SlotsMessageOverlay.h"

#include "shell/assets/SpriteStorage.h"
#include "shell/support/Extension.h"

void SlotsMessageOverlay::Open() {
    BaseOverlay::Open();
    Extension::DestroyChildren(m_holder);
    SpriteStorage::Instance()->m_slotsMessageBox.Instantiate(m_holder);
}
