#include "services/links/AppAction.h"

#include "core/Text.h"
#include "core/Uri.h"

AppAction AppAction::FromQuery(const Uri& uri) {
    const std::string arg1 = uri.QueryValue("arg1");
    return {.action = uri.QueryValue("action"),
            .arg1 = arg1,
            .arg2 = arg1.empty() ? "" : uri.QueryValue("arg2"),
            .returnToHome = Text::ParseFlag(uri.QueryValue("returnToHome")).value_or(true)};
}
