#pragma once

#include "core/Json.h"

#include <string>

/// Where a provider's user record is remembered: its token in the secret store, and the rest in the preferences.
struct StoredUser {
    std::string key;
    std::string idMember;
    std::string tokenMember;

    /// Null when there is none.
    Json Load() const;
    void Save(Json record) const;
    void EraseToken() const;
    /// The record with its empty members taken from the stored one, unless that is another account's.
    Json Completed(Json record) const;
};

inline const StoredUser storedGoogleUser{"GoogleUser", "UserId", "IdToken"};
inline const StoredUser storedAppleUser{"AppleUser", "userId", "idToken"};
