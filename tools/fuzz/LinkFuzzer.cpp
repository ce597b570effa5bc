/*
 * Feeds arbitrary bytes to the link parser, and passes what parses on to AppAction.
 */
#include "core/Uri.h"
#include "services/links/AppAction.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    if (const auto uri = Uri::Parse(link)) AppAction::FromLink(*uri);
    return 0;
}
