#include "engine/RichText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RichText::Readable(text);
    // What a player wrote, once escaped, must show exactly as written, whatever tags it holds.
    if (text.find("\uE000") == std::string_view::npos && RichText::Readable(RichText::Escape(text)) != text)
        __builtin_trap();
    return 0;
}
