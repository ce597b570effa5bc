#pragma once

#include "core/Action.h"
#include "engine/Weak.h"
#include "platform/standins/StandIn.h"

#include <filesystem>
#include <functional>
#include <optional>

/// What the simulated Google and Apple clients share: two accounts, a sheet to pick one, and a memory of the pick
/// that lasts across launches. Staged as "google" or "apple" with {"next": "Cancel"}, which decides the next sign-in
/// without a sheet.
class SignInStandIn : public StandIn, public Tracked {
public:
    void Stage(const Json& orders) override;

protected:
    enum class Behaviour { Succeed, SucceedWithoutToken, Cancel, Fail, FailUnexpectedly };

    struct Person {
        std::string id;
        std::string givenName;
        std::string familyName;
        std::string email;
    };

    struct Pick {
        Behaviour behaviour;
        Person person;
        std::string idToken;
        /// This is not the account that was picked last.
        bool isNew = false;
    };

    using PickCallback = std::function<void(const Pick& pick)>;

    /// "Google" or "Apple".
    explicit SignInStandIn(std::string provider);

    /// Calls back in a later frame.
    void Ask(bool reuseRemembered, PickCallback callback);
    std::optional<Person> Remembered() const;
    void Forget() const;
    /// The staged behaviour, once.
    std::optional<Behaviour> TakeStaged() { return std::exchange(m_next, std::nullopt); }

private:
    std::vector<Person> People() const;
    std::filesystem::path MemoryFile() const;
    Action Answer(Behaviour behaviour, const Person& person, PickCallback callback) const;

    std::string m_provider;
    std::optional<Behaviour> m_next;
};
