/*
 * Takes in the record that a login delivers and starts the game from it. `InitPlayerLoginData`
 * stores the record first, since the later steps read it, and starts the game last, once the
 * balances, the saved reward date and the free-coin timer are set.
 */
#include "player/PlayerDataManager.h"

#include "backend/AWSController.h"
#include "engine/world/Clock.h"
#include "shell/startup/GameLoader.h"
#include "store/IAPManager.h"

void PlayerDataManager::OnCreate() {
    m_deviceId = AWSController::GetDeviceId();
    StartRoutine(AWSController::GetAdvertisingId([this](const std::string& id) { m_advertisingId = id; }));
}

void PlayerDataManager::InitPlayerLoginData(PlayerDataModel p_player) {
    player = std::move(p_player);
    m_hasPlayer = true;
    // The login refuses a record whose balances are no balance that the wallet can hold.
    m_coins = BalanceOf<uint64_t>(player.coins).value_or(0);
    m_diamonds = BalanceOf<int>(player.diamond).value_or(0);
    player.InitDataAndInnerJsonStrings();
    if (const auto store = IAPManager::Instance()) store->RefreshShowMetalVIP();
    if (AWSController::Instance()->currentAuthStatus == AWSController::AuthType::Apple) CompleteAppleUser();
    LoadBingoRewardExpireDate();
    SetFreeCoinLobbyTimeRemaining(player.freeCoinsLobbyTimeRemaining);
    if (const auto loader = GameLoader::Instance()) StartRoutine(loader->StartGame());
}

// Worked out from the ready date at each call: a wait of 60000 ms gives 15000 after 45 seconds,
// and 0 after 90.
int64_t PlayerDataManager::FreeCoinLobbyTimeRemaining() const {
    return std::max<int64_t>((m_freeCoinsReadyDate - Clock::UtcNow()).TotalMilliseconds(), 0);
}

// The figure in the record stays as given and does not run down; the date beside it does the
// counting.
void PlayerDataManager::SetFreeCoinLobbyTimeRemaining(int64_t milliseconds) {
    player.freeCoinsLobbyTimeRemaining = milliseconds;
    m_freeCoinsReadyDate = Clock::UtcNow() + TimeSpan::FromMilliseconds(milliseconds);
}

void PlayerDataManager::SetCollectibleCompleted(std::map<CollectiblesType, int> completed) {
    player.collectiblesCompletedDict = std::move(completed);
    player.SaveCollectiblesHistory();
}
