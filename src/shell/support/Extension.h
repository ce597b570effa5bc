#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class Node;

namespace Extension {

/// 1299 as "1.2K".
std::string ConvertToSymbol(int64_t source);

/// Each prefix counts as given, in lower case and in upper case.
bool StartsWithAny(std::string_view source, const std::vector<std::string>& prefixes);

bool Contains(const std::ranges::range auto& a, const auto& val) {
    return std::find(std::begin(a), std::end(a), val) != std::end(a);
}

void DestroyChildren(const Node& source);

} // namespace Extension
