#pragma once

#include "backend/legacy/transport/LegacyRequest.h"

namespace TarvelClient {

/// The base of the services, each of whose operations is one line: a path, its fields in order, and who may ask.
/// An operation with an empty body sends nothing and never calls back.
class Endpoint {
public:
    using Text = const std::string&;
    /// An absent one is left out of the request.
    using OptionalText = const std::optional<std::string>&;

    struct Field {
        std::string key;
        std::optional<FormatArgument> value;
    };
    using Fields = std::vector<Field>;
    enum Access { Anyone, User };

    static void Get(Text path, const Fields& fields, Access access, Callback callback);
    static void Post(Text path, const Fields& fields, Access access, Callback callback);
    /// `first`, then the members of an object in their order.
    static Fields FieldsOf(const Json& dict, Fields first = {});
};

} // namespace TarvelClient
