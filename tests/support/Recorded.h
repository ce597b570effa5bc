#pragma once

#include "platform/standins/StandIn.h"

#include <vector>

/// The details of each such call that a stand-in received, as JSON text: `Recorded("attribution", "event")`.
inline std::vector<std::string> Recorded(std::string_view service, std::string_view name) {
    std::vector<std::string> details;
    for (const StandIn::Call& call : StandIn::Calls())
        if (call.service == service && call.name == name) details.push_back(JsonText(call.details));
    return details;
}
