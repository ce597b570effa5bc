#pragma once

#include "engine/Sprite.h"
#include "prizes/sweepstakes/SweepstakesModels.h"
#include "shell/bases/MonoManager.h"

// TODO(prizes): the rest of the class.
class SweepstakesDataManager : public MonoManager<SweepstakesDataManager> {
public:
    std::vector<SweepstakesDataModel> sweepstakes;
    bool SweepstakesNeedsRefresh() { return false; }
    Routine UpdateSweepstakesAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    const SweepstakesDataModel* GetMostImportantSweepstakesWithinThreshold() const { return nullptr; }
    void InitSweepstakes(const std::vector<SweepstakesDataModel>& /*active*/) {}
    void ForceSweepstakesRefresh() {}
    Sprite GetSweepSprite(const std::string& /*shortcode*/) const { return Sprite::Named("icons/entries"); }
};
