/*
 * Small helpers for short amounts, prefix tests and clearing a node's children.
 */
#include "shell/support/Extension.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/Node.h"
#include "shell/support/ShortAmount.h"

std::string Extension::ConvertToSymbol(int64_t source) {
    return ShortAmount(Grouped(source), 1);
}

bool Extension::StartsWithAny(std::string_view source, const std::vector<std::string>& prefixes) {
    // The prefix "Vip" matches "Vip", "vip" and "VIP" but not "vIP". An empty list gives false.
    return std::ranges::any_of(prefixes, [source](const std::string& prefix) {
        return source.starts_with(prefix) || source.starts_with(Text::ToLower(prefix)) ||
               source.starts_with(Text::ToUpper(prefix));
    });
}

void Extension::DestroyChildren(const Node& source) {
    for (const Node& child : source.Children())
        child.Destroy();
}
