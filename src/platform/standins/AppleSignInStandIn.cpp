/*
 * Simulates signing in with Apple. Login asks for a pick, while GetCredentialState answers from
 * the remembered person without asking; ToResult turns both into what the caller receives.
 */
#include "platform/standins/AppleSignInStandIn.h"

#include "engine/world/Application.h"

void AppleSignInStandIn::Login(Callback callback) {
    Record("login");
    Ask(false, [callback](const Pick& pick) { callback(ToResult(pick)); });
}

void AppleSignInStandIn::GetCredentialState(const std::string& userId, Callback callback) {
    Record("credentialState", {{"userId", userId}});
    const std::optional<Person> remembered = Remembered();
    const bool isKnown = remembered && remembered->id == userId;
    Result result = ToResult({TakeStaged().value_or(Behaviour::Succeed), {.id = userId}});
    // Set last, so an id other than the remembered one gives NotFound whatever outcome was staged.
    if (!isKnown) result.state = CredentialState::NotFound;
    Application::Post([callback, result] { callback(result); });
}

AppleSignIn::Result AppleSignInStandIn::ToResult(const Pick& pick) {
    const Person& person = pick.person;
    switch (pick.behaviour) {
    case Behaviour::Cancel: return {.error = "The user canceled the authorization attempt."};
    case Behaviour::Fail:
    case Behaviour::FailUnexpectedly: return {.error = "The authorization attempt failed."};
    default:
        // As with Apple's own service, name and email come only with a person's first sign-in.
        // Later ones carry just the id and the token.
        if (!pick.isNew) return {CredentialState::Authorized, {.userId = person.id, .idToken = pick.idToken}};
        return {CredentialState::Authorized,
                {person.id, person.email, person.givenName + " " + person.familyName, pick.idToken}};
    }
}
