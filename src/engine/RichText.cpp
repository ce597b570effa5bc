#include "engine/RichText.h"

#include "core/Text.h"

#include <algorithm>
#include <map>

namespace RichText {
namespace {

/// A private-use character that stands for a "<" that opens no tag.
constexpr std::string_view literalBracket = "\uE000";
constexpr float largestSize = 400;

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
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string name(tag.substr(0, equals));
        const std::string value = Text::Trim(tag.substr(std::min(equals + 1, tag.size())), "\"");
        if (name == "sprite name" && !value.empty()) {
            runs.push_back({{}, value, CurrentStyle()});
            return true;
        }
        if (name.starts_with('/')) return Close(name.substr(1));
        if (Style trial; !Apply(name, value, trial)) return false;
        m_open.emplace_back(name, value);
        return true;
    }

private:
    bool Close(const std::string& name) {
        const auto open = std::find_if(m_open.rbegin(), m_open.rend(), [&](auto& tag) { return tag.first == name; });
        if (open != m_open.rend()) m_open.erase(std::next(open).base());
        return name == "size" || name == "color" || name == "mspace" || name == "sup" || name == "u";
    }

    Style CurrentStyle() const {
        Style style;
        for (const auto& [name, value] : m_open)
            Apply(name, value, style);
        return style;
    }

    std::vector<std::pair<std::string, std::string>> m_open;
};

} // namespace

std::vector<Run> Parse(std::string_view markup) {
    Parser parser;
    while (!markup.empty()) {
        const size_t close = markup.find('>');
        if (markup.front() == '<' && close != std::string_view::npos && parser.AddTag(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
            continue;
        }
        const size_t next = std::min(markup.find('<', 1), markup.size());
        parser.AddText(markup.substr(0, next));
        markup.remove_prefix(next);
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
