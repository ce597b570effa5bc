/*
 * Answers what the player owns and how each piece is named and pictured. Counts and past rooms are
 * read and written directly in PlayerDataManager, so no second copy can drift from the record.
 * Names are put together from a style and a class, while room pictures go through a cache keyed by
 * path. GetAssetBundleRoutine stores the bundle they load from, and ClearAssetBundle drops both.
 */
#include "meta/home/DesignHomeManager.h"

#include "core/Format.h"
#include "engine/world/Random.h"
#include "meta/home/FurnitureRules.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/AssetBundleMngr.h"
#include "slots/engine/SlotsConstants.h"

namespace {

constexpr auto bundleName = "manager";

struct PermanentStyle {
    const char* word;
    const char* description;
};

// Indexed by the value of FurnitureType, so the rows must stay in the order of the enum. The class
// of the piece fills {0}.
constexpr std::array<PermanentStyle, permanentStyleCount> permanentStyles{{
    {"Minimalistic", "A {0} that emphasizes practicality."},
    {"Classy", "A stylish {0}."},
    {"Bourgeois", "A {0} that gives off a elegant feel."},
    {"Intricate", "A {0} with an elaborate design."},
    {"Posh", "A luxurious {0}."},
}};

std::string_view StyleName(FurnitureType style) {
    const auto index = static_cast<size_t>(style);
    // Holiday styles follow the permanent ones: the style whose value is permanentStyleCount reads
    // entry 0 of HOLIDAY_NAME.
    return IsHoliday(style) ? SlotsConstants::HOLIDAY_NAME.at(index - permanentStyleCount)
                            : permanentStyles.at(index).word;
}

} // namespace

void DesignHomeManager::AddFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count) {
    if (IsFurniture(p_type, p_class)) PlayerDataManager::Instance()->FurnitureCount()[p_type][p_class] += p_count;
}

void DesignHomeManager::DeductFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count) {
    FurnitureInventory& inventory = PlayerDataManager::Instance()->FurnitureCount();
    // Both levels are checked first, because operator[] would add an entry for a piece that was
    // never held.
    if (inventory.contains(p_type) && inventory[p_type].contains(p_class)) inventory[p_type][p_class] -= p_count;
}

int DesignHomeManager::GetFurnitureCount(FurnitureType p_type, FurnitureClass p_class) const {
    const FurnitureInventory& inventory = PlayerDataManager::Instance()->FurnitureCount();
    return inventory.contains(p_type) && inventory.at(p_type).contains(p_class) ? inventory.at(p_type).at(p_class) : 0;
}

Sprite DesignHomeManager::GetFurnitureSprite(FurnitureType p_type, FurnitureClass p_class) {
    if (!IsFurniture(p_type, p_class)) return {};
    const std::string path = Format("{0}Furnitures/{2}/{1}_{2}.png", BUNDLE_PATH, p_type, p_class);
    // A reference into the cache, so the load below is stored under its path. A load that gives
    // nothing leaves an empty sprite, and the next call tries again.
    Sprite& picture = m_roomPictures[path];
    if (!picture) picture = bundle ? bundle.LoadSprite(path) : AssetBundleMngr::GetSprite(bundleName, path);
    return picture;
}

Sprite DesignHomeManager::GetFurnitureIcon(FurnitureType p_type, FurnitureClass p_class) const {
    return Sprite::Find(Format("{0}FurnitureIcons/{2}/{1}_{2}", RESOURCE_PATH, p_type, p_class));
}

std::string DesignHomeManager::GetFurnitureName(FurnitureClass p_class) const {
    // A class has the same name in each style, so Modern only serves to check the class.
    return IsFurniture(FurnitureType::Modern, p_class) ? EnumName(p_class) : "";
}

std::string DesignHomeManager::GetFurnitureFullName(FurnitureType p_type, FurnitureClass p_class) const {
    return IsFurniture(p_type, p_class) ? Format("{0} {1}", StyleName(p_type), p_class) : "";
}

std::string DesignHomeManager::GetFurnitureDescription(FurnitureType p_type, FurnitureClass p_class) const {
    if (!IsFurniture(p_type, p_class)) return {};
    // Holiday styles must leave here, since the table below has rows for permanent ones only.
    if (IsHoliday(p_type)) return Format("A limited edition {0} from the {1} collection.", p_class, StyleName(p_type));
    return Format(permanentStyles[static_cast<size_t>(p_type)].description, p_class);
}

std::string DesignHomeManager::GetSetName(FurnitureType p_type) const {
    const auto index = static_cast<size_t>(p_type);
    return index < permanentStyles.size() ? permanentStyles[index].word : "";
}

FurnitureType DesignHomeManager::GetRandomFurnitureType() const {
    return static_cast<FurnitureType>(Random::Range(0, permanentStyleCount));
}

FurnitureClass DesignHomeManager::GetRandomFurnitureClass() const {
    return static_cast<FurnitureClass>(Random::Range(0, furnitureClassCount));
}

FurnitureClass DesignHomeManager::GetRandomFurnitureClassRig() const {
    constexpr int sofa = static_cast<int>(FurnitureClass::Sofa);
    const bool afterSofa = Random::Range(0, 2) == 1;
    // The toss picks a side of the sofa and the second draw a class on that side. The upper bound
    // is excluded, so Range(0, sofa) ends just before it. Classes on the shorter side come up more
    // often.
    return static_cast<FurnitureClass>(afterSofa ? Random::Range(sofa + 1, furnitureClassCount)
                                                 : Random::Range(0, sofa));
}

FurnitureDesign DesignHomeManager::GetFurnitureCurrent() const {
    return GetFurnitureHistory().empty() ? FurnitureDesign() : GetFurnitureHistory().back();
}

std::vector<FurnitureDesign>& DesignHomeManager::GetFurnitureHistory() const {
    return PlayerDataManager::Instance()->HistoryFurnitures();
}

Routine DesignHomeManager::GetAssetBundleRoutine() {
    if (bundle) co_return;
    const auto bundles = AssetBundleMngr::Instance();
    const auto hold = Guard([this](AssetBundle delivered) { bundle = std::move(delivered); });
    co_await bundles->StartRoutine(bundles->DownloadAssetBundleAsync(bundleName, {}, hold));
}

void DesignHomeManager::ClearAssetBundle() {
    bundle.Unload();
    // The cached pictures came with the bundle, so they go with it and are loaded anew when next
    // asked for.
    m_roomPictures.clear();
}
