// The running app has no way in to these.

#include "lobby/legacy/MessagePrompt.h"
#include "meta/legacy/DailyChallengesManager.h"
#include "meta/legacy/DailyChallengesOverlay.h"
#include "player/legacy/AchievementsManager.h"
#include "player/legacy/AchievementsOverlay.h"
#include "prizes/legacy/JackpotSideOverlay.h"
#include "shell/startup/GameLoader.h"
#include "slots/view/legacy/TestValues.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(AchievementsOverlay) {
    // The manager gets a node of its own and is filled before the overlay is made at the end, so
    // the overlay finds the data there.
    const auto manager = Node::Create("Achievements").AddComponent<AchievementsManager>();
    for (const AchievementsData& data :
         {AchievementsData{"First Spin", "Spin any machine.", 100, 1, Sprite::Named("icons/slots")},
          {"Gem Keeper", "Find 10 diamonds.", 50, 10, Sprite::Named("icons/diamond")},
          {"Champion", "Win 4 tournaments.", 25, 4, Sprite::Named("icons/trophy")},
          {"Generous", "Send 20 gifts.", 120, 20, Sprite::Named("icons/gift")}}) {
        // The title is both the key of the data and the entry in the sorting list, so titles must
        // be unique: a repeated one would overwrite the first data and yet be listed twice.
        manager->achievementsData[data.title] = data;
        manager->sorting.title.push_back(data.title);
    }
    Instantiate<AchievementsOverlay>(GameLoader::Instance()->GetNode());
}

GALLERY_SCREEN(DailyChallengesOverlay) {
    const auto manager = DailyChallengesManager::Instance();
    manager->GetChallengeData(0) = DailyChallengesManager::RandomChallenge(0, ChallengeGameMode::Slots);
    // The reference is to the manager's own slot, so the value of 2 set on the next line lands in
    // the stored challenge and not in a copy. Both slots are filled before the overlay opens.
    auto& poker = manager->GetChallengeData(1) = ChallengeData(1, ChallengeGameMode::VideoPoker, 1, 5);
    poker->SetCurrentValue(2);
    DailyChallengesOverlay::Instance()->Open();
}

GALLERY_SCREEN(JackpotSideOverlay) {
    JackpotSideOverlay::Instance()->Open("Mega");
    // The panel is opened only after the jackpot's text has come up.
    pilot.Until(" Jackpot!");
    JackpotSideOverlay::Instance()->OpenPanel();
}

GALLERY_SCREEN(MessagePrompt) {
    Instantiate<MessagePrompt>(GameLoader::Instance()->GetNode())->Show("Back in a moment!");
}

GALLERY_SCREEN(TestValues) {
    Instantiate<TestValues>(GameLoader::Instance()->GetNode());
    pilot.Until("Ready.");
}
