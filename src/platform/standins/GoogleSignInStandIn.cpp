/*
 * Answers Google sign-in calls with the outcome that the shared account picker delivers,
 * translated into the result type the app expects. Both ways of signing in end in the same
 * request, and signing out erases the remembered account, so the next sign-in has to ask again.
 */
#include "platform/standins/GoogleSignInStandIn.h"

#include "engine/world/Application.h"
#include "platform/Configuration.h"

void GoogleSignInStandIn::Configure(const Options& options) {
    m_isConfigured = true;
    Record("configure", {{"webClientId", options.webClientId}});
}

void GoogleSignInStandIn::SignIn(Callback callback) {
    Record("signIn");
    Ask(true, [callback](const Pick& pick) { callback(ToResult(pick)); });
}

void GoogleSignInStandIn::SignInSilently(Callback callback) {
    // Goes through SignIn, so a "signIn" record is kept here too, and a staged outcome still takes
    // precedence over the remembered account.
    if (Remembered()) return SignIn(std::move(callback));
    Application::Post([callback] { callback({Outcome::Failed, {}, "SignInRequired", "No account is signed in."}); });
}

void GoogleSignInStandIn::SignOut() {
    Record("signOut");
    Forget();
}

GoogleSignIn::Result GoogleSignInStandIn::ToResult(const Pick& pick) {
    const Person& person = pick.person;
    switch (pick.behaviour) {
    case Behaviour::Cancel: return {Outcome::Cancelled};
    case Behaviour::Fail: return {Outcome::Failed, {}, "NetworkError", "The account service cannot be reached."};
    case Behaviour::FailUnexpectedly: return {Outcome::Failed, {}, "", "The sign-in client stopped."};
    // Covers both kinds of success. SucceedWithoutToken arrives here with an empty idToken.
    default:
        return {Outcome::Succeeded,
                {person.id, person.givenName, person.familyName, person.email,
                 Configuration::GetText("backend.slotsDataStorageEndpoint") + "image/avatar/face/face17.png",
                 pick.idToken}};
    }
}
