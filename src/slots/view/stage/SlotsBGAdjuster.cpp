/*
 * Hands two colours of the shared palette to its node, as they stand when Init runs.
 */
#include "slots/view/stage/SlotsBGAdjuster.h"

#include "shell/assets/SpriteStorage.h"

void SlotsBGAdjuster::Init() {
    const ThemePalette& palette = SpriteStorage::Instance()->m_palette;
    GetNode().Set("metal", palette.frame);
    GetNode().Set("accent", palette.accent);
}
