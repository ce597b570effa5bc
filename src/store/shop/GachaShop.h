/*
 * Prices the briefcase buttons and starts a purchase from a tap, with a button's place in
 * buyButtons deciding its metal.
 */
#pragma once

#include "engine/Widgets.h"

/// The shop's briefcase tab.
class GachaShop : public Component {
public:
    void Init();
    /// 1 bronze, 2 silver, 3 gold.
    static void BuyGacha(int p_gachaIndex);

private:
    void OnCreate() override;

    std::vector<Button> buyButtons = Field("buyButtons");
    Sprite cur3Icon = Field("cur3Icon");
    Sprite cur4Icon = Field("cur4Icon");
};
