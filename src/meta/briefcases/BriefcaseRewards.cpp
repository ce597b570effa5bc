/*
 * Works out what a briefcase pays and turns each of its rewards into a picture with texts to
 * reveal. Currencies take two steps: PaymentOf collects them for the caller to pay, and Give later
 * only records and describes them. Furniture and collectibles are handed over inside Give itself,
 * so it must run once for each reward. An empty result means that there is nothing to reveal.
 */
#include "meta/briefcases/BriefcaseRewards.h"

#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"
#include "player/collections/CollectiblesManager.h"
#include "services/events/EventManager.h"
#include "shell/support/Tools.h"

namespace BriefcaseRewards {
namespace {

std::optional<Reveal> GiveFurniture(FurnitureType style, FurnitureClass kind) {
    // The two values are cast from plain numbers in the reward, so the pair is checked before
    // anything is added or recorded.
    if (!IsFurniture(style, kind)) return std::nullopt;
    const auto home = DesignHomeManager::Instance();
    const std::string name = home->GetFurnitureFullName(style, kind);
    home->AddFurniture(style, kind, 1);
    EventManager::Instance()->Record_Briefcase_AwardFurniture(name, EnumName(kind), EnumName(style));
    return Reveal{home->GetFurnitureIcon(style, kind), name, home->GetFurnitureDescription(style, kind)};
}

std::optional<Reveal> GiveCollectible(CollectiblesType collection, int item) {
    const auto album = CollectiblesManager::Instance();
    const std::string name = album->GetCollectionNames(collection, item);
    // An empty name is taken to mean that there is no such collectible. It is checked before the
    // album changes, so an unknown item leaves no trace.
    if (name.empty()) return std::nullopt;
    album->AddCollectible(collection, item, 1);
    EventManager::Instance()->Record_Briefcase_AwardCollectible(name, EnumName(collection));
    return Reveal{album->GetCollectionIcons(collection, item), name,
                  album->GetCollectionDescriptions(collection, item)};
}

Reveal ShowDiamonds(int64_t amount, const Sprite& picture) {
    // Paid, so it fits the count.
    EventManager::Instance()->Record_Briefcase_AwardDiamonds(static_cast<int>(amount));
    // The plural starts above 1: "1 diamond", "5 diamonds".
    return {picture, ToText(amount) + (amount > 1 ? " diamonds" : " diamond"),
            "Used to unlock new machines or purchase briefcases."};
}

Reveal ShowCoins(int64_t amount, const Sprite& picture) {
    EventManager::Instance()->Record_Briefcase_AwardCoins(amount);
    return {picture, Tools::ConvertChips(amount) + " coins", "A stack of coins."};
}

} // namespace

Payment PaymentOf(const AWSResponseModels::BriefcasePurchaseDataModel& contents) {
    Payment payment;
    // Categories other than the two currencies are passed over, because Give handles them. A
    // currency that appears twice is added twice.
    for (const auto& reward : contents.items) {
        if (reward.category == "cur3") payment.Add({.coins = reward.value});
        if (reward.category == "cur4") payment.Add({.diamonds = reward.value});
    }
    return payment;
}

std::optional<Reveal> Give(const AWSResponseModels::VirtualRewardDataModel& reward, const Sprite& coinPicture,
                           const Sprite& diamondPicture) {
    // Holds the pair of numbers that names an item: style and class for furniture, collection and
    // index for a collectible.
    const auto which = reward.Which();
    if (reward.category == "furniture" && which)
        return GiveFurniture(static_cast<FurnitureType>(which->first), static_cast<FurnitureClass>(which->second));
    if (reward.category == "collection" && which)
        return GiveCollectible(static_cast<CollectiblesType>(which->first), which->second);
    // Furniture or a collectible without a readable pair falls through to here and ends as
    // nothing, like an unknown category.
    if (reward.category != "cur4" && reward.category != "cur3") return std::nullopt;
    // Shown once paid, which an amount that cannot be read never is.
    const std::optional<int64_t> amount = reward.value.Number();
    if (!amount) return std::nullopt;
    return reward.category == "cur4" ? ShowDiamonds(*amount, diamondPicture) : ShowCoins(*amount, coinPicture);
}

} // namespace BriefcaseRewards
