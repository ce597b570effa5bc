/*
 * Rebuilds the achievement list when the overlay is enabled, taking order from the manager's
 * sorting and details from its map. The loop also recounts completed achievements on the manager,
 * and AdjustProgress reads that count afterwards for the label and the bar, so it has to run last.
 */
#include "player/legacy/AchievementsOverlay.h"

#include "core/Format.h"
#include "engine/world/Time.h"
#include "player/legacy/AchievementsManager.h"
#include "shell/support/Extension.h"

namespace {

constexpr int achievementCount = 50;
constexpr double complete = 100;

} // namespace

void AchievementsOverlay::OnEnable() {
    AchievementsManager& manager = *AchievementsManager::instance;
    manager.completedAchievements = 0;
    Extension::DestroyChildren(list);
    for (const std::string& title : manager.sorting.title) {
        // A sorted title with no data gets no row and does not count.
        if (!manager.achievementsData.contains(title)) continue;
        const AchievementsData& data = manager.achievementsData.at(title);
        // Progress is a percentage, so 40 with a target of 50 reads "20/50". A finished row shows
        // the target itself, even if progress has passed 100.
        const bool isDone = data.progress >= complete;
        if (isDone) ++manager.completedAchievements;

        const auto row = Instantiate<AchievementsItem>(list);
        row->icon.SetSprite(data.icon);
        row->title.SetText(data.title);
        row->subTitle.SetText(data.description);
        row->progress.SetText(
            Format("{0}/{1}", isDone ? data.target : data.progress * data.target / complete, data.target));
        row->dim.SetActive(!isDone);
    }
    AdjustProgress();
}

void AchievementsOverlay::AdjustProgress() {
    const int completed = AchievementsManager::instance->completedAchievements;
    progressTxt.SetText(Format("{0}/{1}", completed, achievementCount));
    StartRoutine(MoveToAnim(std::min(1.0f, static_cast<float>(completed) / achievementCount)));
}

Routine AchievementsOverlay::MoveToAnim(float quotient) {
    for (float timer = 0; timer <= 1;) {
        timer += Time::Delta();
        // Starts from the present fill, so the bar eases towards the quotient by a growing share.
        m_experienceBar.SetFill(Lerp(m_experienceBar.Fill(), quotient, timer / 2));
        co_await NextFrame();
    }
}
