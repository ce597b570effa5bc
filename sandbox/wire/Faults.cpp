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

} // namespace

HttpReply Fault::Spoil(const std::function<HttpReply()>& answer) const {
    const bool replaced = status || !body.is_null() || bodyBase64;
    HttpReply reply;
    if (applied || !(replaced || drop || stall)) reply = answer();

    if (replaced) reply = HttpReply::Of(body.is_null() ? Json::object() : body, status.value_or(200));
    if (body.is_string()) reply.body = body.get<std::string>();
    if (bodyBase64) reply.body = Encoding::FromBase64(*bodyBase64).value_or("");
    if (!mangle.empty()) {
        Json body = ParseJson(reply.body);
        for (auto& [key, member] : body.items())
            if (key != "status") Mangle(member, mangle);
        reply.body = JsonText(body);
    }
    if (truncate) reply.body.resize(reply.body.size() / 2);
    if (drop || stall) reply = {.status = 0};
    reply.delaySeconds = stall ? stallSeconds : delay;
    return reply;
}

void Faults::Stage(const Json& order) {
    if (order.is_array() && order.empty()) m_staged.clear();
    for (const Json& fault : order.is_array() ? order : Json::array({order}))
        m_staged.push_back(FromJson<Fault>(fault));
}

std::optional<Fault> Faults::Take(const std::string& host, const std::string& call) {
    const auto fault = std::ranges::find_if(m_staged, [&](const Fault& staged) {
        return staged.times != 0 && Text::Contains(host, staged.host) && Text::Contains(call, staged.route);
    });
    if (fault == m_staged.end()) return std::nullopt;
    if (fault->times > 0) --fault->times;
    return *fault;
}

} // namespace sandbox
