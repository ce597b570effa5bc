/*
 * Carries out the orders that steer the sandbox and gives tests direct access to it. Orders reach
 * Stage from code or through AnswerStaging, and Obey hands each to the part it concerns or to an
 * area's own handler. Edit is the base for changes and copies: it advances the clock, runs the
 * work in one transaction and then delivers the pushes. These methods call one another with the
 * lock held, which works because the mutex is recursive.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/world/Registry.h"

namespace sandbox {

void Sandbox::Stage(const Json& orders) {
    const Lock lock(m_mutex);
    if (!orders.is_object()) throw std::invalid_argument("The sandbox is staged with a JSON object.");
    // Orders are obeyed one by one, not as a unit: those before an unknown name stay in force when
    // it throws.
    for (const auto& [name, order] : orders.items())
        Obey(name, order);
}

void Sandbox::Obey(const std::string& name, const Json& order) {
    const auto& ofAreas = m_world.Areas().orders;
    if (name == "fault") {
        m_faults.Stage(order);
    } else if (name == "offline") {
        m_offline = FromJson<bool>(order);
        if (m_offline) m_subscriptions.Stage("cut");
    } else if (name == "credentials") {
        m_pool.Stage(FromJson<std::string>(order));
    } else if (name == "sockets") {
        m_subscriptions.Stage(FromJson<std::string>(order));
    } else if (name == "skipMinutes") {
        m_world.Skip(TimeSpan::FromMinutes(FromJson<double>(order)));
    } else if (ofAreas.contains(name)) {
        // Edit gives the area's handler a transaction, and delivers any pushes it causes.
        Edit([&](World& world) { ofAreas.at(name)(world, order); });
    } else {
        throw std::invalid_argument("The sandbox knows no order \"" + name + "\".");
    }
}

HttpReply Sandbox::AnswerStaging(const HttpMessage& message) {
    try {
        // A page in a browser cannot send this type to another origin without asking first.
        if (message.Header("Content-Type") != "application/json") throw std::invalid_argument("Orders are JSON.");
        Stage(ParseJson(message.body));
        return HttpReply::Of({{"status", true}});
    } catch (const std::exception& error) {
        return HttpReply::Of({{"status", false}, {"errorCode", error.what()}}, 400);
    }
}

void Sandbox::Edit(const std::function<void(World&)>& work) {
    const Lock lock(m_mutex);
    Advance();
    for (const World::Push& push : m_world.Transact([&] { work(m_world); }))
        m_subscriptions.Deliver(push);
}

Player Sandbox::CurrentPlayer() {
    Player copy;
    Edit([&](World& world) { copy = world.CurrentPlayer(); });
    return copy;
}

Json Sandbox::Ask(const std::string& method, const std::string& address, const Json& body) {
    const Lock lock(m_mutex);
    const HttpMessage message{.method = method,
                              .target = std::string(apiPrefix) + Text::Replace(address, "{player}", CurrentPlayer().id),
                              .body = body.is_null() ? "" : JsonText(body)};
    // Calls Attempt without Exchanged, so neither faults nor the offline switch apply and nothing
    // is journalled. A refusal comes back as its JSON body, not as an exception.
    return ParseJson(Attempt(method + " " + address, [&] { return AnswerRoute(message, true); }).body);
}

std::vector<Exchange> Sandbox::Sent(std::string_view part) const {
    const Lock lock(m_mutex);
    std::vector<Exchange> exchanges;
    std::ranges::copy_if(m_journal, std::back_inserter(exchanges),
                         [&](const Exchange& exchange) { return Text::Contains(exchange.call, part); });
    return exchanges;
}

size_t Sandbox::SubscriptionCount() const {
    const Lock lock(m_mutex);
    return m_subscriptions.Count();
}

} // namespace sandbox
