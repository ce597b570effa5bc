/*
 * Holds the player's level progress and shows the rewards for levels gained. Experience, target
 * and level change together, after which the bar's fraction is worked out and the registered
 * handlers are told. Figures from a backend reply go the same way, but only if all three can be
 * read. Level-up rewards wait in a queue, which a routine empties one overlay at a time.
 */
#include "player/PlayerDataManager.h"

#include "core/Format.h"
#include "player/levels/LevelUpOverlay.h"
#include "shell/support/Tarvel.h"

// The three figures are set before the fraction, which divides one by another: 50 of 200 gives
// 0.25. Handlers run last and so see the new state. An entry whose listener is gone is skipped
// here and swept out at the next add or remove.
void PlayerDataManager::SetExperience(int64_t exp, int64_t expToLevel, int level) {
    player.exp = exp;
    player.playerExpNextLevel = expToLevel;
    player.player_level = level;
    player.UpdateExpPercentage();

    // A copy, because a handler may add or remove one.
    for (const auto& [listener, handler] : std::vector(updateExperience))
        if (listener) handler(true);
}

// All or nothing: one missing or unreadable figure keeps all three held ones and returns false.
bool PlayerDataManager::SetExperienceFromReply(const Count<int64_t>& exp, const PositiveCount<int64_t>& expToLevel,
                                               const PositiveCount<int>& level) {
    const std::optional<int64_t> held = exp.Known(), next = expToLevel.Known();
    const std::optional<int> reached = level.Known();
    if (!held || !next || !reached) {
        Tarvel::Log(Format("PlayerDataManager||SetExperienceFromReply: kept level {0}, as the reply gave level {1}, "
                           "experience {2} of {3}",
                           Level(), level.Given() ? ForLog(level) : "none", exp.Given() ? ForLog(exp) : "none",
                           expToLevel.Given() ? ForLog(expToLevel) : "none"),
                    "WARN", "red", true);
        return false;
    }
    // A reply that repeats the held figures still counts as taken, but calls no handler.
    if (*held != Experience() || *reached != Level() || *next != Held(player.playerExpNextLevel))
        SetExperience(*held, *next, *reached);
    return true;
}

void PlayerDataManager::AddUpdateExperience(Weak<Tracked> listener, UpdateExperienceDelegate handler) {
    // Removing first keeps one handler per listener: adding again replaces the old one. It has to
    // come before the move below, which empties `listener`.
    RemoveUpdateExperience(listener);
    updateExperience.emplace_back(std::move(listener), std::move(handler));
}

// Also drops the entries whose listener no longer exists.
void PlayerDataManager::RemoveUpdateExperience(const Weak<Tracked>& listener) {
    std::erase_if(updateExperience, [&](const auto& entry) { return !entry.first || entry.first == listener; });
}

void PlayerDataManager::AddLevelUpToQueue(
    AWSResponseModels::LevelUpRewardDataModel levelUpData,
    std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> levelUpBoosterData,
    std::optional<AWSResponseModels::MysteryGiftDataModel> mysteryGiftData) {
    LevelUpQueue.push_back({std::move(levelUpData), std::move(mysteryGiftData), levelUpBoosterData});
}

Routine PlayerDataManager::StartLevelUpQueue() {
    // The manager may be destroyed while the routine waits for a frame, so this weak reference is
    // tested before the queue is touched again.
    const Weak<PlayerDataManager> self = this;
    while (self && !LevelUpQueue.empty()) {
        // One that another routine or a spin has opened keeps its reward.
        if (!LevelUpOverlay::IsShown()) {
            // Taken off the queue before it is opened, so a second run of this routine cannot show
            // the same reward again.
            const QueuedLevelUpDataModel next = std::move(LevelUpQueue.front());
            LevelUpQueue.pop_front();
            LevelUpOverlay::Instance()->Open(next.levelUpReward, next.levelUpBooster, next.levelUpMysteryGift);
        }
        while (LevelUpOverlay::IsShown())
            co_await EndOfFrame();
    }
}
