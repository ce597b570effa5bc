/*
 * Handles the last step of a login, in which one batch reply fills the game's managers.
 * PlayerRecordModel::ReadJson vets the player's record and returns false for one whose figures
 * cannot be used. OnBatchReply checks that the required parts are there before it touches a
 * manager, and opens the failure overlay if one is absent. The managers are then filled in order,
 * with the player's record at the end.
 */
#include "backend/login/CasinoServer.h"

#include "backend/login/LoginModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Amount.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/support/Tarvel.h"
#include "social/InboxDataManager.h"
#include "social/broadcasts/BroadcastDataManager.h"
#include "tournaments/TournamentDataManager.h"

namespace {

// Reads just the two balances, so they can be checked and logged before the full model is filled.
struct Balances {
    Amount<int64_t> coins;
    Amount<int64_t> diamond;
    JSON_FIELDS(coins, diamond)
};

} // namespace

bool CasinoServer::PlayerRecordModel::ReadJson(const Json& json) {
    const auto balances = FromJson<Balances>(json);
    // Coins are wanted as an unsigned 64-bit figure and diamonds as an int. A diamond balance of
    // 3000000000 fits the int64_t it is read into, but not a 32-bit int.
    if (!BalanceOf<uint64_t>(balances.coins) || !BalanceOf<int>(balances.diamond)) {
        Tarvel::Log(Format("CasinoServer||Login: refused a player whose balances read {0} coins and {1} diamonds",
                           balances.coins.Given() ? ForLog(balances.coins) : "no",
                           balances.diamond.Given() ? ForLog(balances.diamond) : "no"),
                    "WARN", "red", true);
        return false;
    }
    // The leading :: picks the free function, since a plain ReadJson would find this method; the
    // cast has it fill the base model.
    if (!::ReadJson(json, static_cast<PlayerDataModel&>(*this))) return false;
    // A record can parse and still hold figures that cannot be read, so the filled model is asked
    // as well.
    if (FiguresReadable()) return true;
    Tarvel::Log(
        "CasinoServer||Login: refused a player whose level, experience, streak, purchases or pieces cannot be read",
        "WARN", "red", true);
    return false;
}

void CasinoServer::OnBatchReply(const Json& reply) {
    // Runs on every way out, the early return included, so a bad batch does not leave IsLoggingIn
    // set.
    const ScopeExit finish([] { IsLoggingIn = false; });
    const auto batch = FromJson<BatchLoginResponseModel>(reply);
    const BatchLoginDataModel& data = batch.data;
    if (!batch.status || !data.playerGet.playerData || !data.purchaseGet || !data.sweeps || !data.tournaments)
        return NoInternetOverlay::Instance()->Open("LOGIN FAILURE");

    // Broadcasts, like bingo below, may be absent; a default model stands in so that the manager
    // is still initialised.
    const auto broadcasts = data.broadcasts.value_or(AWSResponseModels::BatchBroadcastsDataModel());
    IAPManager::Instance()->Init(data.purchaseGet->products, data.purchaseGet->config);
    AvatarManager::Instance()->Init(data.purchaseGet->avatars);
    SlotsDataManager::Instance()->InitSlots(data.settingsGet);
    SweepstakesDataManager::Instance()->InitSweepstakes(data.sweeps->active);
    TournamentDataManager::Instance()->InitTournaments(data.tournaments->active, data.tournaments->comingSoon);
    BingoDataManager::Instance()->InitBingo(data.bingo.value_or(BingoDataModel()));
    BingoDataManager::Instance()->InitBingoTournaments(data.bingoTournaments);
    BroadcastDataManager::Instance()->InitBroadcasts(broadcasts.active, broadcasts.comingSoon);
    // Not awaited, so the login does not wait for the friends to arrive.
    StartRoutine(InboxDataManager::Instance()->GetFriendsAndSuggestedFriends());
    // Last, since it starts the game.
    PlayerDataManager::Instance()->InitPlayerLoginData(*data.playerGet.playerData);
}
