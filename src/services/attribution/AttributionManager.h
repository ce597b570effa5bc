#pragma once

#include "engine/Singleton.h"

/// Reports installs, sign-ins, ad views, level-ups and purchases to the attribution service.
/// The recorders leave it to their callers to test `RemoteSettings::EnableAttribution`.
class AttributionManager : public ComponentSingleton<AttributionManager> {
public:
    void Connect();
    static void SetCustomerUserId(const std::string& playerId);

    static void Record_Event_DisplayInterstitial(const std::string& p_adUnitId, const std::string& p_placementId,
                                                 bool p_isBackup);
    static void Record_Event_ClickInterstitial(const std::string& p_adUnitId, const std::string& p_placementId,
                                               bool p_isBackup);
    static void Record_Event_DisplayRewardedVideo(const std::string& p_adUnitId, const std::string& p_placementId);
    static void Record_Event_ClickRewardedVideo(const std::string& p_adUnitId, const std::string& p_placementId);
    static void Record_Event_LevelUp(int p_level, uint64_t p_coinsAwarded, uint64_t p_diamondsAwarded);
    static void Record_Event_FacebookConnect(const std::string& p_facebookID, uint64_t p_coinsAwarded);
    static void Record_Event_GoogleConnect(const std::string& p_googleID, uint64_t p_coinsAwarded);
    static void Record_Event_AppleConnect(const std::string& p_appleID, uint64_t p_coinsAwarded);
    /// Sends nothing unless the receipt holds the store's purchase data and signature.
    static void Record_Event_Purchase(const std::string& p_productId, const std::string& p_currencyCode, int p_quantity,
                                      double p_unitPrice, const std::string& p_transactionID,
                                      const std::string& p_receipt);

protected:
    void OnStart() override { Connect(); }
    void OnApplicationPause(bool paused) override;
};
