/*
 * Fills the rows of the collection screen and records its opening and closing as events. Init runs
 * before the screen opens, and CollectiblesManager calls it again after a successful claim.
 */
#include "player/collections/CollectionOverlay.h"

#include "player/collections/CollectionItemHandler.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"

CollectionOverlay::CollectionOverlay() = default;

void CollectionOverlay::Open() {
    Init();
    BaseGameBundleOverlay::Open();
    EventManager::Instance()->Record_Player_OpenCollection();
}

void CollectionOverlay::Close() {
    // Keeps a second press during closing from repeating the sound and the event.
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    EventManager::Instance()->Record_Player_CloseCollection();
}

void CollectionOverlay::Init() {
    // A row's position is its collection, so the rows in the scene must follow the enum and not
    // outnumber it.
    for (size_t row = 0; row < collections.size(); ++row)
        collections[row]->Init(static_cast<CollectiblesType>(row));
    if (RemoteSettings::IsIARCReview()) ::SetActive(rewardObjects, false);
}
