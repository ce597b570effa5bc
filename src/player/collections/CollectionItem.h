#pragma once

#include "engine/Widgets.h"
#include "player/collections/CollectiblesType.h"

/// One item of a collection, and how many of it the player has.
class CollectionItem : public Component {
public:
    void Init(CollectiblesType collection, int index);
    void UpdateUI();
    /// For developers: a few more of this item, on this device only.
    void AddCollectibles();

private:
    Label m_collectionText{this, "m_collectionText"};
    Label m_name{this, "m_name"};
    Image m_icon{this, "m_icon"};
    CollectiblesType m_collectibleType{};
    int m_Index = 0;
};
