/*
 * Keeps the player's collectibles in step with the backend and answers questions about them. The
 * counts live in PlayerDataManager, while this class holds the rewards from the last refresh and
 * the names and pictures from its scene node. A refresh or a claim replaces the inventory with the
 * one in the reply; local additions and deductions go through SetCount. Each of these paths ends
 * by recounting the complete collections for the top bar.
 */
#include "player/collections/CollectiblesManager.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectionOverlay.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/NoInternetOverlay.h"

namespace {

// Looks up without inserting, so that asking for a missing key leaves the map as it is. A missing
// count reads as 0 and a missing collection as an empty map.
template <class Map>
Map::mapped_type ValueOrEmpty(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type() : entry->second;
}

} // namespace

Routine CollectiblesManager::UpdateCollectiblesRoutine() {
    return AWSController::Instance()->SignedGetAsync(
        FormatPath("player/{0}", PlayerDataManager::Instance()->PlayerId()), "category=collections",
        Guard(&CollectiblesManager::OnRefreshed));
}

void CollectiblesManager::OnRefreshed(const Json& reply) {
    const auto response = FromJson<AWSResponseModels::CollectiblesResponseModel>(reply);
    if (!response.status) return NoInternetOverlay::Instance()->Open("COLLECTION ERROR");

    // An inventory that cannot be read leaves the items held as they were.
    if (AWSResponseModels::CollectiblesReadable(response.collectibles))
        PlayerDataManager::Instance()->Player().InitCollectiblesInventory(response.collectibles);
    // Cleared first so that a second refresh does not append to the first. The rewards keep the
    // order of the reply, as rows look them up by the collection's value. They are replaced even
    // when the inventory was unreadable.
    collectionPrice.clear();
    for (const Reward& reward : response.configData.reward)
        collectionPrice.push_back(
            {.cur2 = reward.cur2, .cur3 = reward.cur3, .cur4 = reward.cur4, .cur10 = reward.cur10});
    GetUnreadInidcatorCollectibles();
}

// Nothing is deducted on the device beforehand; the items go only when the reply brings the new
// inventory.
void CollectiblesManager::ClaimCompletedCollection(CollectiblesType collection, ClaimCallback onComplete) {
    const std::string path = FormatPath("collectibles/{0}/{1}", PlayerDataManager::Instance()->PlayerId(), collection);
    const auto onReply = Guard([this, onComplete](const Json& reply) { OnExchanged(reply, onComplete); });
    LoadingIndicatorOverlay::Instance()->OpenWithAction(AWSController::Instance()->SignedPostAsync(path, "", onReply));
}

void CollectiblesManager::OnExchanged(const Json& reply, const ClaimCallback& onComplete) {
    const auto response = FromJson<AWSResponseModels::CollectiblesSubmitResponseModel>(reply);
    // Without the new inventory, or with one that cannot be read, the set would still look complete, and the retry that
    // the player makes then is answered with this same claim, which would pay it twice.
    if (!response.status || !response.data || response.playerCasinoData.collectibles.empty() ||
        !AWSResponseModels::CollectiblesReadable(response.playerCasinoData.collectibles))
        return Call(onComplete, false, Reward());

    PlayerDataManager::Instance()->Player().InitCollectiblesInventory(response.playerCasinoData.collectibles);
    // The inventory is already the new one here, so the redrawn rows no longer offer the set just
    // claimed, unless the player holds another. The callback runs after this and has to redraw its
    // row itself if it changes anything shown there.
    if (const auto screen = CollectionOverlay::Exist()) screen->Init();
    Call(onComplete, true, response.data.value_or(Reward()));
    GetUnreadInidcatorCollectibles();
}

void CollectiblesManager::AddCollectible(CollectiblesType collection, int item, int count) {
    SetCount(collection, item, GetCollectible(collection, item) + count);
}

// Stops at zero: taking 5 from 2 leaves 0, not -3.
void CollectiblesManager::DeductCollectible(CollectiblesType collection, int item, int count) {
    SetCount(collection, item, std::max(0, GetCollectible(collection, item) - count));
}

// Changes the count on this device only, without telling the backend. The check comes before the
// indexing because the brackets would create an entry for an unknown collection or item. Items run
// from 0 to 4, and a collection is known if m_icons lists it.
void CollectiblesManager::SetCount(CollectiblesType collection, int item, int count) {
    if (!m_icons.contains(collection) || item < 0 || item >= COLLECTIBLES_COUNT) return;
    PlayerDataManager::Instance()->Collectibles()[collection][item] = count;
    GetUnreadInidcatorCollectibles();
}

int CollectiblesManager::GetCollectible(CollectiblesType collection, int item) const {
    return ValueOrEmpty(ValueOrEmpty(PlayerDataManager::Instance()->Collectibles(), collection), item);
}

// Holding 2, 1, 3, 1 and 1 of the five items is enough for a count of 1 but not for 2, since the
// scarcest item decides.
bool CollectiblesManager::CheckExchangable(CollectiblesType collection, int count) const {
    for (int item = 0; item < COLLECTIBLES_COUNT; ++item)
        if (GetCollectible(collection, item) < count) return false;
    return true;
}

// Counts collections, not sets: one held three times over still adds 1. Without a top bar the
// result is dropped, so it has to be called again once there is one.
void CollectiblesManager::GetUnreadInidcatorCollectibles() const {
    const auto complete = std::ranges::count_if(EnumValues<CollectiblesType>(), [this](CollectiblesType collection) {
        return CheckExchangable(collection, 1);
    });
    if (const auto topBar = TopBarHUD::Exist())
        topBar->UpdateAllUnreadIndicators({}, 0, {}, 0, complete > 0, static_cast<int>(complete));
}

// The bound is the length of the configured list, not COLLECTIBLES_COUNT, as the list may be
// shorter. The three getters below rely on the empty result for anything out of range.
CollectiblesManager::CollectibleProperties CollectiblesManager::Properties(CollectiblesType collection,
                                                                           int item) const {
    const auto items = m_icons.find(collection);
    if (items == m_icons.end() || item < 0 || item >= std::ssize(items->second)) return {};
    return items->second[item];
}

Sprite CollectiblesManager::GetCollectionIcons(CollectiblesType collection, int item) const {
    const std::string picture = Properties(collection, item).iconSprite;
    // A missing item has no picture name, and then no sprite is looked up.
    return picture.empty() ? Sprite() : Sprite::Named(picture);
}

std::string CollectiblesManager::GetCollectionNames(CollectiblesType collection, int item) const {
    return Properties(collection, item).name;
}

std::string CollectiblesManager::GetCollectionDescriptions(CollectiblesType collection, int item) const {
    return Properties(collection, item).description;
}

int CollectiblesManager::GetCollectionCompleted(CollectiblesType collection) const {
    return ValueOrEmpty(PlayerDataManager::Instance()->CollectibleCompleted(), collection);
}

// Changes a copy and hands the whole map back through the setter, rather than writing into the
// stored one. A collection completed for the first time starts from 0.
void CollectiblesManager::AddCollectionCompleted(CollectiblesType collection, int count) {
    auto completed = PlayerDataManager::Instance()->CollectibleCompleted();
    completed[collection] += count;
    PlayerDataManager::Instance()->SetCollectibleCompleted(std::move(completed));
}
