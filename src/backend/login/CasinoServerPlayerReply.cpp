/*
 * Takes the reply to the player post and decides how the login goes on. A refused reply ends in an
 * overlay. A guest whose reply names a linked account is sent through a second pass as that
 * account; otherwise the login is recorded, its rewards are announced and the batch is requested
 * for OnBatchReply. The player id is stored before that choice, so a second pass posts it too.
 */
#include "backend/login/CasinoServer.h"

#include "backend/login/Identity.h"
#include "backend/login/LoginModels.h"
#include "core/Format.h"
#include "platform/MarketingSdk.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"

using AuthType = AWSController::AuthType;

namespace {

/// Makes the linked account its provider's current user, and returns that provider; `Guest` for one we do not have.
AuthType Adopt(const CasinoServer::FederatedDataModel& linked) {
    if (linked.identityType == "GOOGLE") {
        auto& user = GoogleSignInManager::Instance()->currentUser;
        // Filled by position, so the order must match GoogleUser's fields; all are strings, and a
        // swap would still compile.
        user = {linked.googleUserId, linked.googleFirstName, linked.googleLastName,
                linked.googleEmail,  linked.googlePhoto,     linked.googleToken};
        // Saved so that, if the sign-in of the second pass fails, the manager finds this account
        // and its token in the store and the login can still go on as Google.
        user->SaveUser();
        return AuthType::Google;
    }
    if (linked.identityType == "APPLE") {
        auto& user = AppleSignInManager::Instance()->currentUser;
        // Also by position, but here the e-mail address comes before the name.
        user = {linked.appleUserId, linked.appleEmail, linked.appleFullName, linked.appleToken};
        user->SaveUser();
        return AuthType::Apple;
    }
    return AuthType::Guest;
}

// Tells whether remote settings close a provider. A type not named here counts as open, though
// Adopt answers Guest for it.
bool IsSwitchedOff(const std::string& identityType) {
    return (identityType == "FACEBOOK" && !RemoteSettings::AllowFacebookLogin()) ||
           (identityType == "GOOGLE" && !RemoteSettings::AllowGoogleLogin()) ||
           (identityType == "APPLE" && !RemoteSettings::AllowAppleLogin());
}

// Fills only an empty name or address from the backend's copy; the id and token stay as they are.
// Saving lets the next sign-in find the details in the stored record.
void CompleteAppleUser(const CasinoServer::FederatedDataModel& linked) {
    auto& user = AppleSignInManager::Instance()->currentUser;
    if (!user) return;
    if (user->displayName.empty()) user->displayName = linked.appleFullName;
    if (user->email.empty()) user->email = linked.appleEmail;
    user->SaveUser();
}

// The flags are tested separately, so one reply can record several events.
void RecordKindOfLogin(const CasinoServer::LoginResponseModel& login) {
    const auto events = EventManager::Instance();
    if (login.newInstall) events->Record_App_NewInstall();
    if (login.reInstall) events->Record_App_Reinstall();
    if (login.newFederatedIdentity)
        events->Record_App_NewFederatedIdentity(Text::ToUpper(EnumName(Identity::Method())));
    if (login.reLogin) events->Record_App_Relogin();
}

/// The coins themselves arrive with the player's record, so a reward that cannot be read is only left unsaid.
void AnnounceConnectRewards(const CasinoServer::LoginResponseModel& login) {
    const auto announce = [](const std::string& title, int64_t coins) {
        // A reward of 0 coins still has its connect event recorded, but opens no prompt.
        if (coins <= 0) return;
        PromptOverlay::Instance()->Open(title, Format("{0} coins have been awarded to your account!", Grouped(coins)));
    };
    // A reward that is absent or has no readable figure gets neither the event nor the prompt.
    if (const auto& reward = login.googleConnectReward.reward; reward && reward->cur3.Number()) {
        const int64_t coins = reward->cur3.Number().value();
        EventManager::Instance()->Record_Player_GoogleConnect(Identity::Google().UserId, static_cast<uint64_t>(coins));
        announce("Google Connect Reward", coins);
    }
    if (const auto& reward = login.appleConnectReward.reward; reward && reward->cur3.Number()) {
        const int64_t coins = reward->cur3.Number().value();
        EventManager::Instance()->Record_Player_AppleConnect(Identity::Apple().userId, static_cast<uint64_t>(coins));
        announce("Apple Connect Reward", coins);
    }
}

} // namespace

void CasinoServer::OnPlayerReply(const Json& reply) {
    const auto login = FromJson<LoginResponseModel>(reply);
    // Status alone is not enough: the id is needed for the stored player and for the batch path.
    if (!login.status || login.playerId.empty()) {
        EventManager::Instance()->Record_App_LoginFailed("Player Post", EnumName(Identity::Method()), "");
        NoInternetOverlay::Instance()->Open("CONNECTION FAILED");
        return;
    }
    PlayerDataManager::Instance()->SetPlayerId(login.playerId);
    Preferences::SetString("playerId", login.playerId);

    if (const auto& linked = login.federatedIdentityData) {
        // Only a guest goes round again, and only once per login. On the second pass the flag is
        // set, so a player who is still a guest carries on below with the same linked identity in
        // the reply.
        if (Identity::Method() == AuthType::Guest && !m_hasRestarted) return RestartWithLinkedIdentity(*linked);
        if (Identity::Method() == AuthType::Apple) CompleteAppleUser(*linked);
    }
    RecordKindOfLogin(login);
    // Has to follow CompleteAppleUser, which may just have filled in the name that is recorded and
    // shown here.
    Identity::ApplyToPlayer();
    Service<MarketingSdk>().Identify(login.playerId);
    AttributionManager::SetCustomerUserId(login.playerId);
    AnnounceConnectRewards(login);

    ProgressLoadingOverlay::Instance()->SetProgress(0.6f, "Getting Profile Information...");
    // The id becomes part of the path: "p1" asks for "batch/login/p1".
    StartRoutine(AWSController::Instance()->SignedGetAsync(FormatPath("batch/login/{0}", login.playerId), "",
                                                           Guard(&CasinoServer::OnBatchReply)));
}

void CasinoServer::RestartWithLinkedIdentity(const FederatedDataModel& identity) {
    // Set before the new pass, since that pass leads back to OnPlayerReply, where the flag is
    // tested.
    m_hasRestarted = true;
    AuthType method = Adopt(identity);
    // Adopt has stored the account by now even if its provider is closed, but the pass then runs
    // as a guest and the next player post says so through ExplicitGuest.
    if (IsSwitchedOff(identity.identityType)) {
        method = AuthType::Guest;
        Preferences::SetInt("ExplicitGuest", 1);
    }
    AWSController::Instance()->currentAuthStatus = method;
    Preferences::SetString("PreviousAuthLevel", EnumName(method));
    StartPass(EnumName(method));
}
