/*
 * Sorts avatar records into the lists that the picker shows, by category, with flags filed a
 * second time by initial. Init loads the built-in records before the caller's, so when both hold
 * the same title in a category, the built-in one stays.
 */
#include "player/avatars/AvatarManager.h"

namespace {

// A currency other than chips or usd passes unchecked, so the price of a free record is not looked
// at.
bool IsPriceReadable(const AvatarManager::AvatarDataModel& record) {
    if (record.currency == "chips") return !record.price.Whole().Spoilt();
    return record.currency != "usd" || !record.price.Dollars().Spoilt();
}

/// False when the list already has that title.
bool File(AvatarList& list, const AvatarManager::AvatarDataModel& record) {
    if (std::ranges::count(list, record.title, &AvatarModel::Title) > 0) return false;
    list.push_back(std::make_shared<AvatarModel>(record.product_id, record.price, record.currency, record.content,
                                                 record.title, record.description));
    return true;
}

} // namespace

void AvatarManager::Init(const std::vector<AvatarDataModel>& avatars) {
    LoadAvatars(GetLocalAvatars());
    LoadAvatars(avatars);
}

void AvatarManager::LoadAvatars(const std::vector<AvatarDataModel>& avatars) {
    for (const AvatarDataModel& record : avatars) {
        if (record.title.empty() || !IsPriceReadable(record)) continue;
        if (record.category == "avatar_face") File(m_faceItem, record);
        if (record.category == "avatar_cute") File(m_cuteItem, record);
        // The range list is touched only if the flag list took the record. The two calls make two
        // separate models of one flag.
        if (record.category == "avatar_flag" && File(m_flagItem, record)) File(RangeOf(record.description), record);
    }
}

// "Finland" gives F and goes to m_AtoF, "Gabon" gives G and goes to m_GtoK. Whatever does not
// start with A to U ends in m_VtoZ.
AvatarList& AvatarManager::RangeOf(const std::string& country) {
    const char letter = Text::ToUpper(country)[0];
    if (letter < 'A' || letter > 'U') return m_VtoZ;
    return letter <= 'F' ? m_AtoF : letter <= 'K' ? m_GtoK : letter <= 'P' ? m_LtoP : m_QtoU;
}
