#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Keeps key order and exact 64-bit numbers, both of which matter on the wire.
using Json = nlohmann::ordered_json;

/// Null when the text is not JSON.
Json ParseJson(std::string_view text);

/// Compact, or indented by `indent` blanks. Never fails: bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json, int indent = -1);

/// Null when there is no such member or `json` is no object.
const Json& Member(const Json& json, std::string_view key);

/// A copy that is safe to log: members named like a token, secret, key or receipt are blanked at any depth.
Json WithoutSecrets(Json json);
