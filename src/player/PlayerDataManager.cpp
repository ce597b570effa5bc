#include "player/PlayerDataManager.h"

#include "backend/AWSController.h"
#include "shell/startup/GameLoader.h"
#include "store/IAPManager.h"

void PlayerDataManager::OnCreate() {
    m_deviceId = AWSController::GetDeviceId();
    StartRoutine(AWSController::GetAdvertisingId([this](const std::string& id) { m_advertisingId = id; }));
}

void PlayerDataManager::InitPlayerLoginData(PlayerDataModel p_player) {
    player = std::move(p_player);
    m_hasPlayer = true;
    player.InitDataAndInnerJsonStrings();
    if (const auto store = IAPManager::Instance()) store->RefreshShowMetalVIP();
    if (AWSController::Instance()->currentAuthStatus == AWSController::AuthType::Apple) CompleteAppleUser();
    LoadBingoRewardExpireDate();
    if (const auto loader = GameLoader::Instance()) StartRoutine(loader->StartGame());
}

void PlayerDataManager::SetCollectibleCompleted(std::map<CollectiblesType, int> completed) {
    player.collectiblesCompletedDict = std::move(completed);
    player.SaveCollectiblesHistory();
}
