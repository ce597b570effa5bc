/*
 * Implements the text operations byte by byte, returning new strings and leaving the input alone.
 * Changing case touches only ASCII letters, so the bytes of longer UTF-8 characters pass through.
 * Replace is built from Split and Join, and both UTF-16 functions count with the same helper.
 */
#include "core/Text.h"

namespace {

// A character is counted at its first byte; continuation bytes (10xxxxxx) add nothing. A four-byte
// character lies above U+FFFF and needs a surrogate pair, hence 2.
size_t Utf16UnitsStartedBy(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted)
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    return shifted;
}

} // namespace

bool Text::Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool Text::EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Lowering never changes the length, so texts of different sizes can be refused without
    // copying.
    return left.size() == right.size() && ToLower(left) == ToLower(right);
}

std::string Text::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Text::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Text::Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

// An empty `from` changes nothing, as Split then returns the text whole. Inserted text is not
// searched again.
std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever without shortening the text, so it skips the
    // loop. "a,,b" split at "," gives "a", "" and "b".
    for (size_t at = text.find(separator); !separator.empty() && at != std::string_view::npos;
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Text::Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses, not contents, finds the first piece even when others equal it.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<bool> Text::ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

size_t Text::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char byte : text)
        units += Utf16UnitsStartedBy(byte);
    return units;
}

std::string Text::TruncateUtf16(std::string_view text, size_t units) {
    size_t used = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        used += Utf16UnitsStartedBy(text[at]);
        // The count rises at a character's first byte, so the cut falls before the character that
        // does not fit. With a limit of 2, "a" plus a four-byte character reaches 3 and leaves
        // "a".
        if (used > units) return std::string(text.substr(0, at));
    }
    return std::string(text);
}
