/*
 * Fills one holder for each reel effect from the loaded machine's art and hides it until it is
 * played. Init must come before any bonus or scatter call, since Play and Stop work on the
 * holder's first child.
 */
#include "slots/view/effects/WheelAnimations.h"

#include "shell/assets/SpriteStorage.h"
#include "shell/support/Extension.h"
#include "slots/view/effects/EffectController.h"

void WheelAnimations::Init() {
    // Clears the holders first, or the old effect would remain the first child and be the one
    // played.
    Reset();
    InstantiateAnimations();
}

void WheelAnimations::Reset() {
    for (const Node& holder : {m_scatterHolder, m_bonusHolder, m_puroHolder}) {
        Extension::DestroyChildren(holder);
        holder.SetActive(false);
    }
}

void WheelAnimations::InstantiateAnimations() {
    const SpriteStorage& art = *SpriteStorage::Instance();
    art.m_wheelBonusAnim.Instantiate<EffectController>(m_bonusHolder);
    art.m_wheelScatterAnim.Instantiate<EffectController>(m_scatterHolder);
    // Only the first puro animation is used, and the list must hold at least one.
    art.m_wheelPuroAnim.front().Instantiate(m_puroHolder);
}

void WheelAnimations::Play(const Node& holder) {
    holder.SetActive(true);
    if (const auto effect = holder.Child(0).GetComponent<EffectController>()) effect->Play();
}

void WheelAnimations::Stop(const Node& holder) {
    if (const auto effect = holder.Child(0).GetComponent<EffectController>()) effect->Stop();
}
