/*
 * Spoils replies as ordered. Stage adds faults to a list, Take picks the first that fits a call
 * and uses up one of its times, and Spoil makes the reply. Spoil's steps have a fixed order, each
 * working on the result of the one before: replace, edit, mangle, truncate, then drop or stall.
 */
#include "sandbox/wire/Faults.h"

#include "core/Encoding.h"

namespace sandbox {
namespace {

constexpr double stallSeconds = 24 * 60 * 60;

Json OfAnotherType(const Json& value) {
    if (value.is_string()) return 7;
    if (value.is_object()) return Json::array({"x"});
    return "x";
}

// With "remove", {"a":1,"b":{"c":2,"d":3}} becomes {"b":{"d":3}}: each object loses its first
// member, and what is left is walked too. "reindex" turns 3 into 1003. An unknown word changes
// nothing.
void Mangle(Json& value, const std::string& how) {
    if (how == "reindex" && value.is_number_integer()) value = value.get<int64_t>() + 1000;
    if (value.is_array())
        for (Json& item : value)
            Mangle(item, how);
    if (!value.is_object() || value.empty()) return;
    if (how == "remove") value.erase(value.begin());
    if (how == "retype") value.begin().value() = OfAnotherType(value.begin().value());
    for (auto& [key, member] : value.items())
        Mangle(member, how);
}

// A pointer to nothing is skipped. Later items of a list move up, so "/items/0" given twice takes
// the first two.
void Unset(Json& json, const Json::json_pointer& pointer) {
    if (!json.contains(pointer)) return;
    Json& parent = json.at(pointer.parent_pointer());
    if (parent.is_array())
        parent.erase(std::stoul(pointer.back()));
    else
        parent.erase(pointer.back());
}

/// A pointer to a member that the reply lacks adds it, and "-" for a list's index adds an item at its end.
void Edit(HttpReply& reply, const Json& set, const std::vector<std::string>& unset) {
    Json body = ParseJson(reply.body);
    for (const auto& [pointer, value] : set.items())
        body[Json::json_pointer(pointer)] = value;
    for (const std::string& pointer : unset)
        Unset(body, Json::json_pointer(pointer));
    reply.body = JsonText(body);
}

} // namespace

HttpReply Fault::Spoil(const std::function<HttpReply(bool keep)>& answer) const {
    const bool replaced = status || !body.is_null() || bodyBase64;
    const bool edited = !set.empty() || !unset.empty();
    HttpReply reply;
    // A reply that is made up or withheld needs no call, unless `applied` asks for one. `keep` is
    // false only for an edited reply without `applied`.
    if (applied || !(replaced || drop || stall)) reply = answer(applied || !edited);

    // A status alone comes with an empty object, and a body alone with status 200.
    if (replaced) reply = HttpReply::Of(body.is_null() ? Json::object() : body, status.value_or(200));
    if (body.is_string()) reply.body = body.get<std::string>();
    if (bodyBase64) reply.body = Encoding::FromBase64(*bodyBase64).value_or("");
    if (edited) Edit(reply, set, unset);
    if (!mangle.empty()) {
        Json body = ParseJson(reply.body);
        // Begins at the members, so "remove" takes nothing from the top level itself.
        for (auto& [key, member] : body.items())
            if (key != "status") Mangle(member, mangle);
        reply.body = JsonText(body);
    }
    // 101 bytes become 50. It follows the steps that parse the body, as half of one may not parse.
    if (truncate) reply.body.resize(reply.body.size() / 2);
    if (drop || stall) reply = {.status = 0};
    // Set after the assignment above, which would reset it.
    reply.delaySeconds = stall ? stallSeconds : delay;
    return reply;
}

void Faults::Stage(const Json& order) {
    // Only an empty list clears; other orders add to what is staged.
    if (order.is_array() && order.empty()) m_staged.clear();
    for (const Json& staged : order.is_array() ? order : Json::array({order})) {
        Fault fault = FromJson<Fault>(staged);
        // A pointer that cannot be read is refused now rather than when the call comes.
        for (const auto& [pointer, value] : fault.set.items())
            static_cast<void>(Json::json_pointer(pointer));
        for (const std::string& pointer : fault.unset)
            static_cast<void>(Json::json_pointer(pointer));
        m_staged.push_back(std::move(fault));
    }
}

std::optional<Fault> Faults::Take(const std::string& host, const std::string& call) {
    const auto fault = std::ranges::find_if(m_staged, [&](const Fault& staged) {
        return staged.times != 0 && Text::Contains(host, staged.host) && Text::Contains(call, staged.route);
    });
    if (fault == m_staged.end()) return std::nullopt;
    // Counted down before the copy is returned. A spent fault stays in the list and is passed
    // over, and a negative count never runs out.
    if (fault->times > 0) --fault->times;
    return *fault;
}

} // namespace sandbox
