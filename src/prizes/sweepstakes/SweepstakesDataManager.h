#pragma once

#include "engine/Sprite.h"
#include "shell/bases/MonoManager.h"

// TODO(prizes): the rest of the class.
class SweepstakesDataManager : public MonoManager<SweepstakesDataManager> {
public:
    void ForceSweepstakesRefresh() {}
    Sprite GetSweepSprite(const std::string& /*shortcode*/) const { return Sprite::Named("icons/entries"); }
};
