/*
 * Builds the stored effects under this node; Reset has to clear them before another Init, or the
 * copies add up.
 */
#include "slots/view/effects/WildConverterEffects.h"

#include "shell/assets/SpriteStorage.h"
#include "shell/support/Extension.h"

void WildConverterEffects::Init() {
    SpriteStorage::Instance()->m_wildConverterEffects.Instantiate(GetNode());
}

void WildConverterEffects::Reset() {
    Extension::DestroyChildren(GetNode());
}
