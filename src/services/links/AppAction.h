#pragma once

#include <string>

struct Uri;

/// What a link, a push or a message's button asks the app to do.
struct AppAction {
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = true;

    /// From the query keys of the same names. A second argument counts only after a first.
    static AppAction FromQuery(const Uri& uri);
    /// From its query, or without one from its path: /action/arg1/arg2/returnToHome, where "1" means "claimpromo".
    static AppAction FromLink(const Uri& uri);

    bool operator==(const AppAction&) const = default;
};
