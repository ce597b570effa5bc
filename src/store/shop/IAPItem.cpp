/*
 * Fills one shop row from a product, loads its picture and starts its purchase. Initialize leaves
 * the picture's path in p_toLoad, and LoadTag clears it only when a sprite arrives, so OnEnable
 * can try again after a failed load.
 */
#include "store/shop/IAPItem.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "store/IAPManager.h"
#include "store/shop/ShopOverlay.h"
#include "store/shop/ShopRules.h"

void IAPItem::Initialize(const IAPDataModel& p_product) {
    // The shop lists only products with content that it can show.
    if (!p_product.content || !p_product.Readable()) return SetActive(false);
    const Node& row = GetNode();
    const IAPContentDataDataModel& data = p_product.content->data;
    m_productId = p_product.product_id;
    row.Set("priceText", RichText::Escape(IAPManager::Instance()->GetPriceFromId(m_productId)));
    SetActive(true);

    if (p_product.IsOfType("coins")) {
        row.Set("chipsText", Grouped(data.regular.Number().value()));
        row.Set("mulText", Format("+{0}%", data.bonus_pct.Number().value()));
        row.Set("totalText", Grouped(data.chips.Number().value()));
        p_toLoad = data.image;
        // The row was activated before the path was stored, so a row already in view has to start
        // the load here. One that is not active waits for OnEnable.
        if (IsActive()) OnEnable();
    } else if (p_product.IsOfType("booster") || p_product.IsOfType("vip")) {
        row.Set("timeText", ShopRules::DurationText(data));
    }
}

void IAPItem::OnEnable() {
    if (!p_toLoad.empty()) StartRoutine(LoadTag(p_toLoad));
}

Routine IAPItem::LoadTag(std::string tagPath) {
    const auto show = [this](const Sprite& tag) {
        if (!tag) return;
        GetNode().Set("tagImage", tag);
        p_toLoad.clear();
    };
    co_await SpriteStorage::Instance()->GetSpriteRoutine(AWSController::slotsDataStorageEndpoint() + tagPath,
                                                         Guard(show));
}

void IAPItem::OnTapPurchase() {
    AudioManager::PlayDefaultTapSound();
    // The exchange sets the flag and tests its old value in one step, so further taps do nothing
    // until DonePurchase clears it.
    if (!std::exchange(ShopOverlay::Instance()->IsPurchasing, true)) IAPManager::Instance()->Purchase(m_productId, "");
}
