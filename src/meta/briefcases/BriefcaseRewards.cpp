#include "meta/briefcases/BriefcaseRewards.h"

#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "services/events/EventManager.h"
#include "shell/support/Tools.h"

namespace BriefcaseRewards {
namespace {

std::optional<Reveal> CreditFurniture(FurnitureType style, FurnitureClass kind) {
    if (!IsFurniture(style, kind)) return std::nullopt;
    const auto home = DesignHomeManager::Instance();
    const std::string name = home->GetFurnitureFullName(style, kind);
    home->AddFurniture(style, kind, 1);
    EventManager::Instance()->Record_Briefcase_AwardFurniture(name, EnumName(kind), EnumName(style));
    return Reveal{home->GetFurnitureIcon(style, kind), name, home->GetFurnitureDescription(style, kind)};
}

std::optional<Reveal> CreditCollectible(CollectiblesType collection, int item) {
    const auto album = CollectiblesManager::Instance();
    const std::string name = album->GetCollectionNames(collection, item);
    if (name.empty()) return std::nullopt;
    album->AddCollectible(collection, item, 1);
    EventManager::Instance()->Record_Briefcase_AwardCollectible(name, EnumName(collection));
    return Reveal{album->GetCollectionIcons(collection, item), name,
                  album->GetCollectionDescriptions(collection, item)};
}

std::optional<Reveal> CreditDiamonds(int64_t amount, const Sprite& picture) {
    if (!PlayerDataManager::Instance()->Credit(0, amount)) return std::nullopt;
    // Taken, so it fits the count.
    EventManager::Instance()->Record_Briefcase_AwardDiamonds(static_cast<int>(amount));
    return Reveal{picture, ToText(amount) + (amount > 1 ? " diamonds" : " diamond"),
                  "Used to unlock new machines or purchase briefcases."};
}

std::optional<Reveal> CreditCoins(int64_t amount, const Sprite& picture) {
    if (!PlayerDataManager::Instance()->Credit(amount)) return std::nullopt;
    EventManager::Instance()->Record_Briefcase_AwardCoins(amount);
    return Reveal{picture, Tools::ConvertChips(amount) + " coins", "A stack of coins."};
}

} // namespace

std::optional<Reveal> Credit(const AWSResponseModels::VirtualRewardDataModel& reward, const Sprite& coinPicture,
                             const Sprite& diamondPicture) {
    if (reward.category == "furniture")
        return CreditFurniture(static_cast<FurnitureType>(reward.type), static_cast<FurnitureClass>(reward.index));
    if (reward.category == "collection")
        return CreditCollectible(static_cast<CollectiblesType>(reward.type), reward.index);
    if (reward.category == "cur4") return CreditDiamonds(reward.value, diamondPicture);
    if (reward.category == "cur3") return CreditCoins(reward.value, coinPicture);
    return std::nullopt;
}

} // namespace BriefcaseRewards
