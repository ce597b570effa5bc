/*
 * Builds an event from a required name, the player's id once a PlayerDataManager exists, and then
 * the caller's parameters, stored in that order.
 */
#include "services/events/GameEvent.h"

#include "player/PlayerDataManager.h"

#include <stdexcept>

GameEvent::GameEvent(std::string name, const Params& params) : Name(std::move(name)) {
    if (Name.empty()) throw std::invalid_argument("Name cannot be null or empty");
    if (const auto player = PlayerDataManager::Instance()) AddParam("playerId", player->PlayerId());
    // A caller's own playerId would replace the value but keep first place.
    AddParams(params);
}

GameEvent& GameEvent::AddParam(const char* key, ParamValue value) {
    parameters.AddParam(key, std::move(value));
    return *this;
}

GameEvent& GameEvent::AddParams(const Params& params) {
    for (const auto& [key, value] : params.AsDictionary())
        AddParam(key.c_str(), value);
    return *this;
}
