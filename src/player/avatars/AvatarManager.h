#pragma once

#include "core/Model.h"
#include "player/avatars/AvatarModel.h"
#include "shell/bases/NonMonoManager.h"

/// The profile pictures on offer: the built-in free ones, then those that the backend lists. It only ever grows.
class AvatarManager : public NonMonoManager<AvatarManager> {
public:
    struct AvatarDataModel {
        std::string id;
        std::string product_id;
        std::string category;
        std::string subcategory;
        std::string title;
        std::string description;
        /// In coins for "chips", in dollars for "usd".
        CataloguePrice price;
        std::string currency;
        std::string content;
        JSON_FIELDS(id, product_id, category, subcategory, title, description, price, currency, content)
    };

    struct AvatarResponseModel {
        std::vector<AvatarDataModel> items;
        JSON_FIELDS(items)
    };

    void Init(const std::vector<AvatarDataModel>& avatars);
    /// Skips a record without a title, of an unknown category, whose title its category already has, or whose price
    /// cannot be read, which is neither shown nor sold.
    void LoadAvatars(const std::vector<AvatarDataModel>& avatars);
    static std::vector<AvatarDataModel> GetLocalAvatars();

    AvatarList m_faceItem;
    AvatarList m_flagItem;
    AvatarList m_cuteItem;
    // The flags again, by the first letter of their country.
    AvatarList m_AtoF;
    AvatarList m_GtoK;
    AvatarList m_LtoP;
    AvatarList m_QtoU;
    AvatarList m_VtoZ;

private:
    AvatarList& RangeOf(const std::string& country);
};
