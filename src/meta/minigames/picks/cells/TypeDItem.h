#pragma once

#include "meta/minigames/picks/cells/TypeCItem.h"

/// A cell that opens on a score, on more picks or on a higher multiplier; it has no miss.
class TypeDItem : public TypeCItem {
public:
    void OnTapFail() const = delete;
    void OnTapPlusPicks() const { m_animator.SetBool("pluspick", true); }
    void OnTapMultiplier() const { m_animator.SetBool("multiplier", true); }
};
