// Only headers from outside the project belong here: they never change, so neither does the result.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Instantiated here once, rather than again in every file that builds or reads JSON.
inline void InstantiateCommonTemplates(nlohmann::ordered_json& json, const std::string& text) {
    json = {{"int", 1}, {"long", 1L}, {"unsigned", 1UL}, {"real", 1.0}, {"flag", true}, {"text", text}};
    json["list"].push_back(nlohmann::ordered_json::parse(json.dump(), nullptr, false));
    json[text] = json.value("text", text) + json.at("text").get<std::string>();
    json.erase(json.contains(text) && json == json.front() ? text : fmt::format("{}", json.value("int", 0)));
}
