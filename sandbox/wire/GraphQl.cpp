/*
 * Reads the one-field GraphQL requests that the sandbox accepts and builds the JSON replies to
 * them. Parse cuts the query text into tokens and takes them from the front, filling the field,
 * the arguments and the selection. Concerns and Answer then apply that parsed operation to a
 * record, without looking at the text again.
 */
#include "sandbox/wire/GraphQl.h"

#include "core/Model.h"

namespace sandbox {
namespace {

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Words, quoted texts and brackets. Colons and commas say nothing that the order does not.
std::deque<std::string> Tokens(std::string_view text) {
    // The query { f(id: "a") { x } } gives {, f, (, id, "a", ), {, x, } and }. Quotes stay on the
    // token, because Parse reads argument values as JSON.
    std::deque<std::string> tokens;
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        end = start + 1;
        if (text[start] == '"') {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // text.
            for (; end < text.size() && text[end] != '"'; ++end)
                if (text[end] == '\\') ++end;
            ++end;
        } else if (IsWordCharacter(text[start])) {
            while (end < text.size() && IsWordCharacter(text[end]))
                ++end;
        } else if (!Text::Contains("{}()", text.substr(start, 1))) {
            continue;
        }
        tokens.emplace_back(text.substr(start, end - start));
    }
    return tokens;
}

} // namespace

std::optional<GraphQlOperation> GraphQlOperation::Parse(std::string_view request) {
    std::deque<std::string> tokens = Tokens(FromJson<std::string>(Member(ParseJson(request), "query")));
    const auto next = [&] {
        // Reading past the end gives an empty token, so a query cut short fails the bracket checks
        // below.
        if (tokens.empty()) return std::string();
        const std::string token = tokens.front();
        tokens.pop_front();
        return token;
    };

    // Skips what stands before the first brace, such as an operation's keyword and name.
    while (!tokens.empty() && next() != "{") {
    }
    GraphQlOperation operation{.field = next()};
    std::string token = next();
    if (token == "(") {
        for (std::string name = next(); !tokens.empty() && name != ")"; name = next())
            operation.arguments[name] = ParseJson(next());
        token = next();
    }
    if (token != "{") return std::nullopt;
    for (token = next(); !tokens.empty() && token != "}"; token = next())
        operation.selection.push_back(token);
    // The loop has used up the selection's own closing brace, so one more must follow to close the
    // operation.
    return next() == "}" ? std::optional(operation) : std::nullopt;
}

bool GraphQlOperation::Concerns(const Json& record) const {
    for (const auto& [name, value] : arguments.items())
        if (Member(record, name) != value) return false;
    return true;
}

Json GraphQlOperation::Answer(const Json& record) const {
    // Stays null for a null record, so the reply still names the field.
    Json selected;
    if (!record.is_null())
        for (const std::string& name : selection)
            selected[name] = Member(record, name);
    return {{"data", {{field, selected}}}};
}

Json GraphQlErrors(const std::string& type, const std::string& message) {
    return {{"errors", Json::array({{{"errorType", type}, {"message", message}}})}};
}

} // namespace sandbox
