/*
 * Keeps the shop's catalogue and the switches for its sections, and answers lookups by id, type,
 * category and price. Init loads the built-in products, lays the remote ones over them, reads the
 * switches and then starts purchasing. Product lookups return copies, so a caller's product does
 * not follow later reloads. Prices come from the store's controller rather than from the
 * catalogue.
 */
#include "store/IAPManager.h"

#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"
#include "store/catalogue/LocalProducts.h"

namespace {

// The first match wins and is copied out; no match gives nothing.
std::optional<IAPDataModel> Find(const IAPManager::Products& products, std::string IAPDataModel::* field,
                                 std::string_view value) {
    const auto product = std::ranges::find(products, value, field);
    return product == products.end() ? std::nullopt : std::optional(*product);
}

} // namespace

void IAPManager::Init(const Products& remoteProducts, const IAPConfigModel& config) {
    using namespace RemoteSettings;
    LoadProducts(GetLocalProducts());
    // Loaded second, so that a remote record replaces the local one with its id.
    LoadProducts(remoteProducts);

    ShopTier = config.shopTier.empty() ? "default" : config.shopTier;
    ShowVIP = ShopShowVIP(DEFAULT_SHOWVIP);
    // Base VIP shows by its own setting, or in place of metal VIP when that is switched off: with
    // VIP on and both settings off it still shows. The metal setting is read directly, as
    // ShowMetalVIP is also true for a player who holds bronze or higher.
    ShowBaseVIP = (ShowVIP && !ShopShowMetalVIP(DEFAULT_SHOWMETALVIP)) || ShopShowBaseVIP(DEFAULT_SHOWBASEVIP);
    RefreshShowMetalVIP();
    ShowCoins = ShopShowCoins(DEFAULT_SHOWCOINS);
    ShowBoosters = ShopShowBoosters(DEFAULT_SHOWBOOSTERS);
    ShowBriefcase = ShopShowBriefcase(DEFAULT_SHOWBRIEFCASE);
    ShowGoldenTickets = ShopShowGoldenTickets(DEFAULT_SHOWGOLDENTICKETS);
    ShowNonCashGoldenTicketOption = ShopShowNonCashGoldenTicketOption();
    ShowFreeCoins = ShopShowFreeCoins(DEFAULT_SHOWFREECOINS);
    DefaultShopTab = ShopDefaultTab(DEFAULT_SHOPTAB);

    InitPurchasing();
}

void IAPManager::RefreshShowMetalVIP() {
    ShowMetalVIP = PlayerDataManager::Instance()->IsVIPOfMetalOrHigher(VIPType::BRONZE) ||
                   RemoteSettings::ShopShowMetalVIP(DEFAULT_SHOWMETALVIP);
}

IAPManager::Products IAPManager::GetLocalProducts() {
    return LocalProducts::All();
}

void IAPManager::LoadProducts(Products products) {
    for (IAPDataModel& product : products) {
        // A productId, when present, takes the place of id, and must do so before the search,
        // which matches by id.
        product.id = product.productId.value_or(product.id);
        const auto replaced = std::ranges::find(allProducts, product.id, &IAPDataModel::id);
        if (replaced != allProducts.end()) allProducts.erase(replaced);
    }
    std::ranges::move(products, std::back_inserter(allProducts));
}

std::optional<IAPDataModel> IAPManager::GetProductFromId(std::string_view id) const {
    return Find(allProducts, &IAPDataModel::id, id);
}

std::optional<IAPDataModel> IAPManager::GetProductFromProductId(std::string_view product_id) const {
    return Find(allProducts, &IAPDataModel::product_id, product_id);
}

IAPManager::Products IAPManager::GetProductsFromType(std::string_view type, std::string_view typeToExclude) const {
    Products found;
    std::ranges::copy_if(allProducts, std::back_inserter(found), [&](const IAPDataModel& product) {
        // The sort below reads content, so a product without it must be dropped here. An empty
        // typeToExclude leaves nothing out, and products with equal indexes keep their catalogue
        // order.
        return !product.product_id.empty() && product.content && product.Readable() && product.IsOfType(type) &&
               (typeToExclude.empty() || !product.IsOfType(typeToExclude));
    });
    // Read whole, so that each index is a number.
    std::ranges::stable_sort(found, {},
                             [](const IAPDataModel& product) { return product.content->data.index.Number(); });
    return found;
}

IAPManager::Products IAPManager::GetProductsFromCategory(std::string_view category) const {
    Products found;
    std::ranges::copy_if(allProducts, std::back_inserter(found), [&](const IAPDataModel& product) {
        return !product.id.empty() && product.category == category;
    });
    return found;
}

std::string IAPManager::GetPriceFromId(const std::string& product_id) const {
    // An uninitialised store and an unlisted product both end in the log and an empty price.
    if (const auto product = m_controller ? m_controller->Find(product_id) : std::nullopt)
        return product->localizedPriceString;
    Tarvel::Log(Format("Error getting price string for product ID: {0}  {1}", product_id,
                       m_controller ? "The store does not list it." : "The store is not initialised."),
                "ERR");
    return {};
}
