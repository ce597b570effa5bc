/*
 * Parses the legacy backend's JSON under its own rules for numbers and converts the values to C++
 * types. ReadLegacyJson feeds the parser's events to LegacyReader, which alters two kinds of
 * number and leaves the rest to the library's tree builder. TextOf and ConvertTo then work on
 * finished values.
 */
#include "backend/legacy/replies/LegacyValue.h"

#include "core/Format.h"
#include "core/Model.h"

#include <stdexcept>

namespace TarvelClient {
namespace {

// The two methods hide those of the base and are not virtual. They are called because sax_parse is
// a template over the reader's own type, so the reader must be passed as a LegacyReader.
struct LegacyReader : nlohmann::detail::json_sax_dom_parser<Json> {
    // False turns the library's exceptions off, so bad text makes sax_parse return false.
    explicit LegacyReader(Json& result) : json_sax_dom_parser(result, false) {}

    bool number_unsigned(uint64_t number) {
        // Stores unsigned numbers as signed ones; anything above 9,223,372,036,854,775,807 becomes
        // 0.
        return number_integer(std::in_range<int64_t>(number) ? static_cast<int64_t>(number) : 0);
    }
    bool number_float(double number, const std::string& text) {
        // The library also reports whole numbers too big for 64 bits as floats. Only text with a
        // point stays one: "1.5e3" gives 1500.0, but "1e3" and "99999999999999999999" give 0.
        return Text::Contains(text, ".") ? json_sax_dom_parser::number_float(number, text) : number_integer(0);
    }
};

} // namespace

Json ReadLegacyJson(std::string_view text) {
    Json result;
    LegacyReader reader(result);
    // A failed parse can leave a half-built tree, so null is returned in its place.
    return Json::sax_parse(text, &reader) ? result : Json();
}

std::string TextOf(const Json& value) {
    if (value.is_boolean()) return ToText(value.get<bool>());
    if (value.is_number_float()) return ToText(value.get<double>());
    return value.is_structured() ? JsonText(value) : FromJson<std::string>(value);
}

template <class T>
T ConvertTo(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Objects and arrays go on to the throw, although TextOf would turn them into JSON text.
        if (!value.is_structured()) return TextOf(value);
    } else {
        // Lets true be read as the number 1 and false as 0.
        const bool flagAsNumber = std::is_arithmetic_v<T> && value.is_boolean();
        if (T converted{}; ReadJson(flagAsNumber ? Json(value.get<bool>() ? 1 : 0) : value, converted))
            return converted;
    }
    throw std::invalid_argument("A legacy value of the type " + std::string(value.type_name()) +
                                " cannot be converted.");
}

// The template's body is visible only here, so a type used elsewhere must be listed or the program
// will not link.
template int ConvertTo(const Json&);
template int64_t ConvertTo(const Json&);
template uint64_t ConvertTo(const Json&);
template float ConvertTo(const Json&);
template double ConvertTo(const Json&);
template DateTime ConvertTo(const Json&);
template std::string ConvertTo(const Json&);
template Json ConvertTo(const Json&);

} // namespace TarvelClient
