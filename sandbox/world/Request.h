#pragma once

#include "core/Json.h"

#include <map>

namespace sandbox {

class World;
struct HttpMessage;
struct Player;

/// A request as its route's handler sees it. Texts are already unescaped.
struct Request {
    World& world;
    /// Null when it is empty or no JSON.
    Json body;
    /// The route's placeholders, and the members of the query.
    std::map<std::string, std::string> values;
    /// As it arrived.
    const HttpMessage* message = nullptr;
    /// The identity that signed it. Empty for a public route and for a test's own request.
    std::string identity;
    /// Null until that identity has signed in.
    Player* caller = nullptr;

    /// The signed-in player, who is also the route's {player}. Refuses when there is none.
    Player& Caller() const;
    /// Empty when absent.
    std::string Value(const std::string& name) const;
    /// Refuses when it is absent or no whole number.
    int64_t Number(const std::string& name) const;
};

} // namespace sandbox
