#pragma once

#include "backend/models/CollectiblesModels.h"
#include "player/collections/CollectiblesType.h"
#include "shell/bases/MonoManager.h"

/// The player's collectibles: ten collections of five items, each complete one good for a reward.
class CollectiblesManager : public MonoManager<CollectiblesManager> {
public:
    using Reward = AWSResponseModels::CollectiblesRewardDataModel;
    /// The reward is empty on failure.
    using ClaimCallback = std::function<void(bool success, const Reward& reward)>;

    /// Fetches the inventory and the rewards. On failure both stay as they were, and a reload is offered.
    Routine UpdateCollectiblesRoutine();
    /// The backend takes the items off. The caller credits the reward.
    void ClaimCompletedCollection(CollectiblesType collection, ClaimCallback onComplete);
    /// By collection; empty until the first refresh.
    const std::vector<PrizeDataModel>& CollectionPrice() const { return collectionPrice; }

    /// Ignores an item that does not exist.
    void AddCollectible(CollectiblesType collection, int item, int count);
    void DeductCollectible(CollectiblesType collection, int item, int count);
    int GetCollectible(CollectiblesType collection, int item) const;
    /// Whether the player has that many of each item.
    bool CheckExchangable(CollectiblesType collection, int count) const;
    /// Shows on the top bar how many collections can be exchanged.
    void GetUnreadInidcatorCollectibles() const;

    // Empty for an item that does not exist.
    Sprite GetCollectionIcons(CollectiblesType collection, int item) const;
    std::string GetCollectionNames(CollectiblesType collection, int item) const;
    std::string GetCollectionDescriptions(CollectiblesType collection, int item) const;

    int GetCollectionCompleted(CollectiblesType collection) const;
    void AddCollectionCompleted(CollectiblesType collection, int count);

private:
    struct CollectibleProperties {
        std::string iconSprite;
        std::string name;
        std::string description;
        JSON_FIELDS(iconSprite, name, description)
    };
    using CollectiblesIcons = std::map<CollectiblesType, std::vector<CollectibleProperties>>;

    CollectibleProperties Properties(CollectiblesType collection, int item) const;
    void SetCount(CollectiblesType collection, int item, int count);
    void OnRefreshed(const Json& reply);
    void OnExchanged(const Json& reply, const ClaimCallback& onComplete);

    std::vector<PrizeDataModel> collectionPrice;
    CollectiblesIcons m_icons = FromJson<CollectiblesIcons>(GetNode().Get<Json>("m_icons"));
};
