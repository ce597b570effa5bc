/*
 * Reads a property list by cutting its text at the key tags instead of building an XML tree. Each
 * piece is cut once more at the closing key tag, and the element that follows is turned into text.
 * A key whose value has another form, such as an array, drops out without stopping the rest.
 */
#include "shell/support/glossary/PList.h"

#include "core/Text.h"

namespace {

std::string Unescape(std::string_view xml) {
    // The ampersand goes last, or "&amp;lt;" would be unescaped twice.
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string text(xml);
    for (const auto& [entity, character] : entities)
        text = Text::Replace(text, entity, character);
    return text;
}

/// The value of the element that the text starts with.
std::optional<std::string> ReadValue(std::string_view xml) {
    if (xml.starts_with("<true/>")) return "true";
    if (xml.starts_with("<false/>")) return "false";
    if (xml.starts_with("<string/>")) return "";
    for (const std::string element : {"string", "integer", "real", "date"}) {
        const std::string opening = "<" + element + ">";
        const size_t end = xml.find("</" + element + ">");
        // The first closing tag ends the value, so an integer element around 25 gives "25".
        if (xml.starts_with(opening) && end != xml.npos) return Unescape(xml.substr(0, end).substr(opening.size()));
    }
    return std::nullopt;
}

} // namespace

PList ParsePList(std::string_view xml) {
    PList glossary;
    for (const std::string& entry : Text::Split(xml, "<key>")) {
        const auto keyAndValue = Text::Split(entry, "</key>");
        // The header before the first key does not split in two and is skipped here.
        if (keyAndValue.size() != 2) continue;
        // When a key occurs twice, the later value replaces the earlier one.
        if (const auto value = ReadValue(Text::Trim(keyAndValue[1]))) glossary[Unescape(keyAndValue[0])] = *value;
    }
    return glossary;
}
