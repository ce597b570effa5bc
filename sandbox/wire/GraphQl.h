#pragma once

#include "core/Json.h"

#include <optional>
#include <vector>

namespace sandbox {

/// As much of GraphQL as the app speaks: one field, with plain arguments and a flat selection.
struct GraphQlOperation {
    /// From {"query": "..."}.
    static std::optional<GraphQlOperation> Parse(std::string_view request);

    /// Every argument equals the record's member of that name.
    bool Concerns(const Json& record) const;
    /// {"data": {field: the selected members of the record}}
    Json Answer(const Json& record) const;

    std::string field;
    Json arguments = Json::object();
    std::vector<std::string> selection;
};

/// {"errors": [{errorType, message}]}
Json GraphQlErrors(const std::string& type, const std::string& message);

} // namespace sandbox
