/*
 * Turns a path, a list of fields and an access level into a request and sends it. Get and Post
 * differ in the request type they build and share the rest in Send. Field order is kept from the
 * caller's list to the form data.
 */
#include "backend/legacy/services/Endpoint.h"

#include "backend/legacy/transport/HttpRequest.h"

namespace TarvelClient {
namespace {

// Taking the base class by value slices GetRequest and PostRequest, which loses nothing: they add
// no members, and the method is stored in the base.
void Send(HttpRequest request, const Endpoint::Fields& fields, Endpoint::Access access, Callback callback) {
    for (const auto& [key, value] : fields)
        if (value) request.AddData(key, *value);
    // Must come before Send(), which reads this mark when it sets the headers.
    if (access == Endpoint::User) request.RequireUser();
    request.SetCallback(std::move(callback));
    request.Send();
}

} // namespace

void Endpoint::Get(Text path, const Fields& fields, Access access, Callback callback) {
    Send(GetRequest(path), fields, access, std::move(callback));
}

void Endpoint::Post(Text path, const Fields& fields, Access access, Callback callback) {
    Send(PostRequest(path), fields, access, std::move(callback));
}

Endpoint::Fields Endpoint::FieldsOf(const Json& dict, Fields first) {
    for (const auto& [key, value] : dict.items())
        first.push_back({key, TextOf(value)});
    return first;
}

} // namespace TarvelClient
