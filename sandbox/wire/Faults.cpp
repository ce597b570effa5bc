#include "sandbox/wire/Faults.h"

#include "core/Encoding.h"

namespace sandbox {
namespace {

constexpr double stallSeconds = 24 * 60 * 60;

} // namespace

HttpReply Fault::Spoil(const std::function<HttpReply()>& answer) const {
    const bool replaced = status || !body.is_null() || bodyBase64;
    HttpReply reply;
    if (applied || !(replaced || drop || stall)) reply = answer();

    if (replaced) reply = HttpReply::Of(body.is_null() ? Json::object() : body, status.value_or(200));
    if (body.is_string()) reply.body = body.get<std::string>();
    if (bodyBase64) reply.body = Encoding::FromBase64(*bodyBase64).value_or("");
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
