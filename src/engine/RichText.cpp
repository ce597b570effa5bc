#include "engine/RichText.h"

#include "core/Text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace RichText {
namespace {

/// A private-use character that stands for a "<" that opens no tag.
constexpr std::string_view literalBracket = "\uE000";
constexpr float largestSize = 400;
/// Longer is never one of ours; reading it as a tag would copy the rest of the text once for every "<".
constexpr size_t longestTag = 256;

std::optional<Color> ReadColor(const std::string& value) {
    static const std::map<std::string, std::string> named{
        {"red", "#ff4d4d"},    {"green", "#4fe055"}, {"blue", "#4db5ff"},  {"yellow", "#ffd23f"},
        {"orange", "#ff9a1f"}, {"white", "#ffffff"}, {"black", "#000000"}, {"purple", "#b57bff"}};
    const auto name = named.find(value);
    return Color::Parse(name == named.end() ? value : name->second);
}

std::optional<float> ReadLength(const std::string& value, std::string_view unit, float most) {
    if (!value.ends_with(unit)) return std::nullopt;
    const auto number = Text::Parse<float>(std::string_view(value).substr(0, value.size() - unit.size()));
    return number && *number > 0 ? std::optional(std::min(*number, most)) : std::nullopt;
}

/// False when this is not one of our tags.
bool Apply(const std::string& name, const std::string& value, Style& style) {
    if (name == "sup" && value.empty()) return style.superscript = true;
    if (name == "u" && value.empty()) return style.underline = true;
    if (const auto color = ReadColor(value); name == "color" && color)
        style.color = color;
    else if (const auto ems = ReadLength(value, "em", 4); name == "mspace" && ems)
        style.monospace = *ems;
    else if (const auto percent = ReadLength(value, "%", 400); name == "size" && percent)
        style.scale = *percent / 100;
    else if (const auto size = ReadLength(value, "", largestSize); name == "size" && size)
        style.size = *size;
    else
        return false;
    return true;
}

class Parser {
public:
    std::vector<Run> runs;

    void AddText(std::string_view text) {
        if (!text.empty()) runs.push_back({Unescape(text), {}, CurrentStyle()});
    }

    bool AddTag(std::string_view tag) {
        if (tag.size() > longestTag) return false;
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string name(tag.substr(0, equals));
        const std::string value = Text::Trim(tag.substr(std::min(equals + 1, tag.size())), "\"");
        if (name == "sprite name" && !value.empty()) {
            runs.push_back({{}, value, CurrentStyle()});
            return true;
        }
        if (name.starts_with('/')) return Close(name.substr(1));
        std::vector<Style>* open = Opened(name);
        Style style = open && !open->empty() ? open->back() : Style();
        if (!open || !Apply(name, value, style)) return false;
        open->push_back(style);
        return true;
    }

private:
    bool Close(const std::string& name) {
        std::vector<Style>* open = Opened(name);
        if (open && !open->empty()) open->pop_back();
        return open != nullptr;
    }

    /// A tag sets only the fields of its own name, so the latest open tag of each name decides them.
    Style CurrentStyle() const {
        Style style;
        if (!m_size.empty()) std::tie(style.size, style.scale) = std::tie(m_size.back().size, m_size.back().scale);
        if (!m_color.empty()) style.color = m_color.back().color;
        if (!m_monospace.empty()) style.monospace = m_monospace.back().monospace;
        style.superscript = !m_superscript.empty();
        style.underline = !m_underline.empty();
        return style;
    }

    std::vector<Style>* Opened(std::string_view name) {
        if (name == "size") return &m_size;
        if (name == "color") return &m_color;
        if (name == "mspace") return &m_monospace;
        if (name == "sup") return &m_superscript;
        if (name == "u") return &m_underline;
        return nullptr;
    }

    /// By tag name, the style that each open tag leaves, so that text of any length and depth reads in linear time.
    std::vector<Style> m_size, m_color, m_monospace, m_superscript, m_underline;
};

} // namespace

std::vector<Run> Parse(std::string_view markup) {
    Parser parser;
    // Where the next ">" lies from the start of the markup; searched again only once passed.
    size_t read = 0, close = 0;
    while (read < markup.size()) {
        if (close <= read) close = std::min(markup.find('>', read), markup.size());
        if (markup[read] == '<' && close < markup.size() && parser.AddTag(markup.substr(read + 1, close - read - 1))) {
            read = close + 1;
            continue;
        }
        const size_t next = std::min(markup.find('<', read + 1), markup.size());
        parser.AddText(markup.substr(read, next - read));
        read = next;
    }
    return std::move(parser.runs);
}

std::string Escape(std::string_view text) {
    return Text::Replace(text, "<", literalBracket);
}

std::string Unescape(std::string_view markup) {
    return Text::Replace(markup, literalBracket, "<");
}

std::string Readable(std::string_view markup) {
    std::string text;
    for (const Run& run : Parse(markup))
        text += run.sprite.empty() ? run.text : "[" + run.sprite + "]";
    return text;
}

} // namespace RichText
