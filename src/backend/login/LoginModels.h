#pragma once

#include "backend/login/CasinoServer.h"
#include "backend/models/BatchModels.h"
#include "player/PlayerDataModel.h"
#include "player/avatars/AvatarManager.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "store/IAPManager.h"

/// The account that the backend has linked to this player.
struct CasinoServer::FederatedDataModel {
    /// "GOOGLE", "APPLE" or "FACEBOOK".
    std::string identityType;
    std::string googleUserId;
    std::string googleFirstName;
    std::string googleLastName;
    std::string googleEmail;
    std::string googlePhoto;
    std::string googleToken;
    std::string appleUserId;
    std::string appleFullName;
    std::string appleEmail;
    std::string appleToken;
    JSON_FIELDS(identityType, googleUserId, googleFirstName, googleLastName, googleEmail, googlePhoto, googleToken,
                appleUserId, appleFullName, appleEmail, appleToken)
};

struct CasinoServer::RewardDataModel {
    Amount<int64_t> cur3;
    JSON_FIELDS(cur3)
};

struct CasinoServer::LoginRewardDataModel {
    std::optional<RewardDataModel> reward;
    JSON_FIELDS(reward)
};

struct CasinoServer::LoginResponseModel : AWSResponseModels::BaseResponseModel {
    std::string playerId;
    bool newInstall = false;
    bool reInstall = false;
    bool newFederatedIdentity = false;
    bool reLogin = false;
    std::optional<FederatedDataModel> federatedIdentityData;
    LoginRewardDataModel googleConnectReward;
    LoginRewardDataModel appleConnectReward;
    JSON_FIELDS_AFTER(BaseResponseModel, playerId, newInstall, reInstall, newFederatedIdentity, reLogin,
                      federatedIdentityData, googleConnectReward, appleConnectReward)
};

/// The player's record, refused whole where its coins or diamonds are no balance that the wallet can hold, or where
/// one of the player's own figures cannot be read: the game would start from a figure that the backend never gave.
struct CasinoServer::PlayerRecordModel : PlayerDataModel {
    bool ReadJson(const Json& json);
};

struct CasinoServer::BatchLoginPlayerGetDataModel {
    std::optional<PlayerRecordModel> playerData;
    JSON_FIELDS(playerData)
};

struct CasinoServer::BatchLoginPurchaseGetDataModel {
    std::vector<IAPManager::IAPDataModel> products;
    IAPManager::IAPConfigModel config;
    std::vector<AvatarManager::AvatarDataModel> avatars;
    JSON_FIELDS(products, config, avatars)
};

struct CasinoServer::BatchLoginDataModel : AWSResponseModels::BatchActiveDataModel {
    BatchLoginPlayerGetDataModel playerGet;
    std::optional<BatchLoginPurchaseGetDataModel> purchaseGet;
    SlotsDataManager::SlotsResponseDataModel settingsGet;
    JSON_FIELDS_AFTER(BatchActiveDataModel, playerGet, purchaseGet, settingsGet)
};

struct CasinoServer::BatchLoginResponseModel : AWSResponseModels::BaseResponseModel {
    BatchLoginDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};
