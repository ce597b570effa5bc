#pragma once

#include "platform/AppStore.h"
#include "shell/bases/MonoManager.h"
#include "store/IAPValuesDataModel.h"
#include "store/catalogue/IAPDataModel.h"

#include <deque>

struct IAPFulfillmentDataModel;

/// The catalogue, purchases with real money, and every grant of VIP or boosters.
class IAPManager : public MonoManager<IAPManager> {
public:
    using IAPDataModel = ::IAPDataModel;
    using IAPConfigModel = ::IAPConfigModel;
    using Products = std::vector<IAPDataModel>;

    // What the shop shows when the remote settings do not say.
    static constexpr bool DEFAULT_SHOWVIP = true;
    static constexpr bool DEFAULT_SHOWBASEVIP = true;
    static constexpr bool DEFAULT_SHOWMETALVIP = true;
    static constexpr bool DEFAULT_SHOWCOINS = true;
    static constexpr bool DEFAULT_SHOWFREECOINS = true;
    static constexpr bool DEFAULT_SHOWBOOSTERS = true;
    static constexpr bool DEFAULT_SHOWBRIEFCASE = true;
    static constexpr bool DEFAULT_SHOWGOLDENTICKETS = true;
    static constexpr auto DEFAULT_SHOPTAB = "vip";

    // The catalogue

    /// After every login.
    void Init(const Products& remoteProducts, const IAPConfigModel& config);
    static Products GetLocalProducts();
    /// A record replaces the one with its id, and goes to the end.
    void LoadProducts(Products products);
    std::optional<IAPDataModel> GetProductFromId(std::string_view id) const;
    std::optional<IAPDataModel> GetProductFromProductId(std::string_view product_id) const;
    /// By fragments of the store id, in display order. All of them have `content`.
    Products GetProductsFromType(std::string_view type, std::string_view typeToExclude = {}) const;
    Products GetProductsFromCategory(std::string_view category) const;
    /// In the player's currency; empty when the store cannot tell.
    std::string GetPriceFromId(const std::string& product_id) const;
    void RefreshShowMetalVIP();

    /// The family of coin packs on sale. Not the player's number of the same name.
    std::string ShopTier = "default";
    std::string DefaultShopTab = DEFAULT_SHOPTAB;
    bool ShowVIP = DEFAULT_SHOWVIP;
    bool ShowBaseVIP = DEFAULT_SHOWBASEVIP;
    bool ShowMetalVIP = DEFAULT_SHOWMETALVIP;
    bool ShowCoins = DEFAULT_SHOWCOINS;
    bool ShowFreeCoins = DEFAULT_SHOWFREECOINS;
    bool ShowBoosters = DEFAULT_SHOWBOOSTERS;
    bool ShowBriefcase = DEFAULT_SHOWBRIEFCASE;
    bool ShowGoldenTickets = DEFAULT_SHOWGOLDENTICKETS;
    bool ShowNonCashGoldenTicketOption = true;

    // Purchases

    bool isInit() const { return m_controller != nullptr; }
    void InitPurchasing();
    void Purchase(const std::string& p_productId, const std::string& p_offerId);
    /// One at a time. The purchase stays pending with the store until the backend has answered for certain.
    void ValidatePurchase(const StoreProduct& purchasedProduct, bool isUserCancelled);

    // Fulfilment

    static void BoosterFulfillment(const IAPValuesDataModel& fulfillmentData);
    /// `onComplete` runs after the prompt and the included briefcases.
    static void VIPFulfillment(const IAPValuesDataModel& fulfillmentData, const Cur10DataModel& cur10,
                               const std::string& title, Action onComplete = {});
    static void RewardNextVIPBriefcase(VIPType metal, int last,
                                       const std::vector<IAPVIPBriefcaseDataModel>& briefcaseAwardList,
                                       Action onComplete);

private:
    struct Delivery {
        StoreProduct product;
        std::string offerId;
        bool isUserCancelled = false;
    };

    void OnInitialized();
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason, const std::string& message);
    Routine ValidateDeliveries();
    static Routine Validate(Delivery delivery, std::optional<IAPDataModel> record);
    /// `ticketsHeld`: the golden tickets held when the purchase was sent to be validated.
    static void Award(const Delivery& delivery, const IAPDataModel& record, const IAPFulfillmentDataModel& goods,
                      const IAPValuesDataModel& values, int ticketsHeld);

    Products allProducts;
    AppStore* m_controller = nullptr;
    std::string currentOfferId;
    /// The first is being validated.
    std::deque<Delivery> m_deliveries;
};
