#pragma once

#include "prizes/sweepstakes/SweepstakesModels.h"
#include "shell/bases/MonoManager.h"

/// The open sweepstakes and their recent winners. A refresh that fails keeps the old list.
class SweepstakesDataManager : public MonoManager<SweepstakesDataManager> {
public:
    using Callback = std::function<void(bool success)>;

    void InitSweepstakes(const std::vector<SweepstakesDataModel>& active);
    void InitSweepstakesWinners(const std::vector<SweepstakesWinnerDataModel>& winners);

    Routine Init() { return UpdateSweepstakesAsync(); }
    Routine UpdateSweepstakesAsync(Callback callback = {});
    Routine UpdateSweepstakeWinnersAsync(Callback callback = {});
    // These belong to the manager: guard the callback.
    void UpdateSweepstakes(Callback callback = {}) { StartRoutine(UpdateSweepstakesAsync(std::move(callback))); }
    void UpdateSweepstakeWinners(Callback callback = {}) {
        StartRoutine(UpdateSweepstakeWinnersAsync(std::move(callback)));
    }

    bool SweepstakesNeedsRefresh();
    bool SweepstakesWinnersNeedsRefresh();
    /// For when the player's entries have changed. Reopens the screens that show them.
    void ForceSweepstakesRefresh();

    // Null when there is none. The pointer is good until the next refill.
    const SweepstakesDataModel* GetSweepstakesWithShortCode(std::string_view shortcode) const;
    /// The giant one, else a holiday or monthly one, else the weekly one, if its drawing is near.
    const SweepstakesDataModel* GetMostImportantSweepstakesWithinThreshold() const;

    Sprite GetSweepSprite(std::string_view shortcode) const;

    std::vector<SweepstakesDataModel> sweepstakes;
    std::vector<SweepstakesWinnerDataModel> sweepstakesWinners;

private:
    DateTime lastSweepstakesUpdate;
    DateTime lastSweepstakesWinnersUpdate;
    /// Seconds. A remote value, once read, becomes the default.
    float ROUNDS_FRESH_UPDATE_THRESHOLD = 120;
    float WINNERS_FRESH_UPDATE_THRESHOLD = 120;
};
