#pragma once

#include "engine/Widgets.h"

struct IAPDataModel;

/// One product of the store, with its price. It stays hidden until it is given one.
class IAPItem : public Component {
public:
    /// The product has `content`.
    void Initialize(const IAPDataModel& p_product);
    const std::string& ProductId() const { return m_productId; }
    void OnTapPurchase();

private:
    void OnEnable() override;
    Routine LoadTag(std::string tagPath);

    Button buyButton{this, "buyButton", &IAPItem::OnTapPurchase};
    std::string m_productId;
    /// The tag that has yet to arrive.
    std::string p_toLoad;
};
