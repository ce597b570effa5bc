#pragma once

#include "engine/Routine.h"
#include "engine/Template.h"

#include <cstdint>

namespace Tools {

/// 1234567 as "1.23M", or "1.2M". Decimals are cut, never rounded: no amount looks larger than it is.
std::string ConvertChips(uint64_t chips, bool displaySingleDigit = false);
/// 2500000 as "2.5 MILLION"; below a million, in full.
std::string NumberFormatMillions(uint64_t chips);

/// "Guest-" and the first seven decimal digits of a hexadecimal id, or as many as it has.
std::string GetGuestNameFromPlayerID(std::string_view playerId);
/// Turns reward words, such as "Entries" and " Coins", into inline pictures.
std::string EmojifyText(std::string_view inputText);
/// Also trims both ends.
std::string RemoveSubstring(std::string_view p_mainStr, std::string_view p_subStr);

/// Builds a built-in template; empty when there is none. Template names are unique, so only the last segment of the
/// path counts.
Node InstantiateResource(std::string_view p_path, const Node& p_parent = {});

template <class T>
Weak<T> InstantiateResource(std::string_view p_path, const Node& p_parent = {}) {
    const Node node = InstantiateResource(p_path, p_parent);
    return node ? node.GetOrAddComponent<T>() : nullptr;
}

template <class T>
Weak<T> InstantiateCanvas(const std::string& p_name, const Node& p_parent = {}) {
    return InstantiateResource<T>("Prefabs/Canvas/" + p_name, p_parent);
}

template <class T>
Weak<T> InstantiateManager(const std::string& p_name, const Node& p_parent = {}) {
    return InstantiateResource<T>("Prefabs/Managers/" + p_name, p_parent);
}

Routine WaitForRealTime(float p_delay);
bool IsMultipleTouch();

/// Whether the device has a network. Having none is recorded as a dropped connection.
bool CheckForInternet();
/// Whether the address answers with status 200. Holds up the calling thread for up to five seconds.
bool IsConnected(const std::string& URL);

} // namespace Tools
