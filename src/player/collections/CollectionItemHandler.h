#pragma once

#include "engine/Widgets.h"
#include "player/collections/CollectiblesType.h"

class CollectionItem;
class PrizingDisplay;

/// One collection's row: its items, its reward and the button that exchanges the one for the other.
class CollectionItemHandler : public Component {
public:
    CollectionItemHandler();

    void Init(CollectiblesType collection);
    void UIUpdate();
    void ExchangeCollectibles();

private:
    std::vector<Weak<CollectionItem>> m_items = Field("m_items");
    Label m_CompletedText{this, "m_CompletedText"};
    Button m_claimButton{this, "m_claimButton", &CollectionItemHandler::ExchangeCollectibles};
    Weak<PrizingDisplay> m_prizingDispay = Field("m_prizingDispay");
    CollectiblesType m_collectibleType{};
};
