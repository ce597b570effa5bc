/*
 * Gives a wild marker its icon when the pool places it.
 */
#include "slots/view/effects/WildConverterPool.h"

#include "shell/assets/SpriteStorage.h"

void WildConverterObject::Init() {
    Dress(SpriteStorage::Instance()->m_wildConverterIcon);
}
