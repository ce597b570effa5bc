#pragma once

#include "engine/Widgets.h"
#include "player/avatars/AvatarModel.h"

/// One tile of the avatar picker.
class AvatarItem : public Component {
public:
    void BindData(std::shared_ptr<AvatarModel> model);
    void UpdateData();
    void OnPurchase();

private:
    void CheckIfCurrentSelected();
    void UpdateTitle();
    void ApplyPicture();
    Routine BindPicture();
    void BuyThroughChips();
    void AssignCurrentImage();

    bool IsAccountPicture() const { return m_model->Title == AvatarModel::accountTitle; }
    std::string Address() const;
    /// Nothing unless it is sold for chips at a price that makes sense.
    std::optional<int64_t> ChipPrice() const;

    Button button{this, "button", &AvatarItem::OnPurchase};
    Image m_avatarImage{this, "m_avatarImage"};
    Label m_titleText{this, "m_titleText"};
    Sprite placeholder = Field("placeholder");
    std::shared_ptr<AvatarModel> m_model;
};
