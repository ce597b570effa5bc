/*
 * Turns a link's query or path into an action through one helper, which drops a second argument
 * without a first and takes returnToHome as true when it holds no readable flag.
 */
#include "services/links/AppAction.h"

#include "core/Text.h"
#include "core/Uri.h"

namespace {

AppAction FromTexts(std::string action, const std::string& arg1, const std::string& arg2,
                    std::string_view returnToHome) {
    return {std::move(action), arg1, arg1.empty() ? "" : arg2, Text::ParseFlag(returnToHome).value_or(true)};
}

} // namespace

AppAction AppAction::FromQuery(const Uri& uri) {
    return FromTexts(uri.QueryValue("action"), uri.QueryValue("arg1"), uri.QueryValue("arg2"),
                     uri.QueryValue("returnToHome"));
}

AppAction AppAction::FromLink(const Uri& uri) {
    if (!uri.query.empty()) return FromQuery(uri);
    // The first piece is the nothing before the leading slash.
    std::vector<std::string> pieces = Text::Split(uri.path, "/");
    // Pads a short path with empty pieces, so /openshop can be read up to index 4.
    pieces.resize(5);
    return FromTexts(pieces[1] == "1" ? "claimpromo" : pieces[1], pieces[2], pieces[3], pieces[4]);
}
