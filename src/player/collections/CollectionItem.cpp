/*
 * Draws one collectible with its name, picture and count. Init fixes which item it stands for and
 * must come first; UpdateUI then reads the count afresh from CollectiblesManager, so no copy of it
 * is kept here.
 */
#include "player/collections/CollectionItem.h"

#include "core/Format.h"
#include "engine/world/Random.h"
#include "player/collections/CollectiblesManager.h"

void CollectionItem::Init(CollectiblesType collection, int index) {
    m_collectibleType = collection;
    m_Index = index;
    m_icon.SetSprite(CollectiblesManager::Instance()->GetCollectionIcons(collection, index));
    m_name.SetText(CollectiblesManager::Instance()->GetCollectionNames(collection, index));
    UpdateUI();
}

void CollectionItem::UpdateUI() {
    const int count = CollectiblesManager::Instance()->GetCollectible(m_collectibleType, m_Index);
    m_collectionText.SetText(" x" + ToText(count));
    // Lets the node look different for an item the player has none of.
    GetNode().Set("owned", count > 0);
}

void CollectionItem::AddCollectibles() {
    constexpr int most = 4;
    // The upper bound is passed as 5 so that 4 can still come up. Going through the manager also
    // updates the top bar.
    CollectiblesManager::Instance()->AddCollectible(m_collectibleType, m_Index, Random::Range(1, most + 1));
    UpdateUI();
}
