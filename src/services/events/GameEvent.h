#pragma once

#include "services/events/Params.h"

/// One analytics event. Its first parameter is the player's id, once there is a player.
class GameEvent {
public:
    /// Throws on an empty name.
    GameEvent(std::string name, const Params& params = {});

    GameEvent& AddParam(const char* key, ParamValue value);
    GameEvent& AddParams(const Params& params);
    /// For a reward, which an event mentions only when there is some of it.
    template <class Number>
    GameEvent& AddIfPositive(const char* key, const Number& amount) {
        // An amount that the reply spoilt is no reward to mention.
        if constexpr (requires { amount.Number(); })
            return amount.Number() ? AddIfPositive(key, amount.Number().value()) : *this;
        else
            return amount > 0 ? AddParam(key, amount) : *this;
    }

    const Params& Parameters() const { return parameters; }
    Params AsDictionary() const { return {{"eventName", Name}, {"eventParams", parameters}}; }

    std::string Name;

private:
    Params parameters;
};
