/*
 * Decides who signs in and how it ends, for the provider classes built on it. A staged behaviour
 * comes first, then the remembered account if the caller accepts it, and otherwise a sheet asks.
 * All three paths run the same answering step, which makes the token and updates the account file,
 * so the memory changes only when an answer is delivered.
 */
#include "platform/standins/SignInStandIn.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/world/Application.h"
#include "platform/standins/SimulatedSheet.h"

SignInStandIn::SignInStandIn(std::string provider)
    : StandIn(Text::ToLower(provider)), m_provider(std::move(provider)) {}

void SignInStandIn::Stage(const Json& orders) {
    if (!ReadJson(Member(orders, "next"), m_next)) StandIn::Stage(orders);
}

std::vector<SignInStandIn::Person> SignInStandIn::People() const {
    const std::string prefix = Text::ToLower(m_provider);
    return {{prefix + "-1001", "Alex", "Rivera", "alex@example.com"},
            {prefix + "-1002", "Sam", "Okafor", "sam@example.com"}};
}

std::filesystem::path SignInStandIn::MemoryFile() const {
    return Application::DataDirectory() / ("simulated-" + Text::ToLower(m_provider) + "-account.txt");
}

std::optional<SignInStandIn::Person> SignInStandIn::Remembered() const {
    const auto id = Files::Read(MemoryFile());
    // With no file, id is empty and matches nobody. An id that is not in the list is likewise
    // treated as no account.
    for (const Person& person : People())
        if (person.id == id) return person;
    return std::nullopt;
}

void SignInStandIn::Forget() const {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(MemoryFile(), ignored);
}

void SignInStandIn::Ask(bool reuseRemembered, PickCallback callback) {
    const auto remembered = Remembered();
    // Taken before anything else, so a staged behaviour is used up even when an account is
    // remembered. It applies to that account, or to the first person if there is none.
    if (const auto staged = TakeStaged())
        return Application::Post(Answer(*staged, remembered.value_or(People().front()), callback));
    if (remembered && reuseRemembered) return Application::Post(Answer(Behaviour::Succeed, *remembered, callback));

    SimulatedSheet::Content sheet{.service = m_provider + " sign-in",
                                  .title = "Choose an account",
                                  .text = "These accounts exist only on this machine.",
                                  .onDismiss = Answer(Behaviour::Cancel, {}, callback)};
    for (const Person& person : People())
        sheet.choices.push_back(
            {person.givenName + " " + person.familyName, Answer(Behaviour::Succeed, person, callback)});
    SimulatedSheet::Show(std::move(sheet));
}

Action SignInStandIn::Answer(Behaviour behaviour, const Person& person, PickCallback callback) const {
    return Guard([=, this] {
        // The file must be read before it is replaced below, or isNew would always be false after
        // a success. With google-1001 remembered, picking google-1002 gives true, and picking it
        // again gives false.
        Pick pick{behaviour, person, "", Files::Read(MemoryFile()) != person.id};
        if (behaviour == Behaviour::Succeed)
            pick.idToken = "simulated-token." + Text::ToLower(m_provider) + "." + person.id;
        // Both kinds of success are remembered. Cancelling or failing leaves the earlier account
        // in place.
        if (behaviour == Behaviour::Succeed || behaviour == Behaviour::SucceedWithoutToken)
            std::ignore = Files::Replace(MemoryFile(), person.id);
        callback(pick);
    });
}
