/*
 * Collects what the sandbox's areas offer and finds the route for a request. Enrol only notes an
 * area's function; the first call of the static Get runs those functions on one Registry, which is
 * const from then on, so an area has to be enrolled before that call. Signed and public routes
 * share one table, which FindRoute searches.
 */
#include "sandbox/world/Registry.h"

namespace sandbox {
namespace {

/// By name, so that hooks run in the same order however the program was linked.
std::multimap<std::string, void (*)(Registry&)>& EnrolledAreas() {
    // Made on first use, so that Enrol may be called while other globals are still being
    // initialised.
    static std::multimap<std::string, void (*)(Registry&)> areas;
    return areas;
}

template <class Value>
void AddOnce(std::map<std::string, Value>& table, const std::string& name, Value value) {
    // emplace leaves an existing entry alone, so a second claim is reported instead of silently
    // lost.
    if (!table.emplace(name, std::move(value)).second)
        throw std::logic_error("Two sandbox areas claim \"" + name + "\". Keep one.");
}

} // namespace

bool Registry::Enrol(const char* name, void (*area)(Registry&)) {
    EnrolledAreas().emplace(name, area);
    return true;
}

const Registry& Registry::Get() {
    static const Registry everything = [] {
        Registry registry;
        for (const auto& [name, area] : EnrolledAreas())
            area(registry);
        return registry;
    }();
    return everything;
}

void Registry::Get(const std::string& pattern, Handler handler) {
    AddSigned("GET", pattern, std::move(handler));
}

void Registry::Post(const std::string& pattern, Handler handler) {
    AddSigned("POST", pattern, std::move(handler));
}

void Registry::AddSigned(const std::string& method, const std::string& pattern, Handler handler) {
    const auto answer = [handler = std::move(handler)](Request& request) {
        // The default goes in first so that the handler's own members win: {"status": false} stays
        // false, and null leaves just {"status": true}.
        Json reply = {{"status", true}};
        if (const Json members = handler(request); !members.is_null()) reply.update(members);
        return HttpReply::Of(reply);
    };
    const std::string address = std::string(apiPrefix) + pattern;
    AddOnce(routes, method + " " + address, {method, Pattern(address), true, answer});
}

void Registry::Public(const std::string& method, const std::string& pattern,
                      std::function<HttpReply(Request&)> handler) {
    AddOnce(routes, method + " /" + pattern, {method, Pattern("/" + pattern), false, std::move(handler)});
}

void Registry::Fill(Composite composite, Filler filler) {
    fillers.emplace(composite, std::move(filler));
}

void Registry::Query(const std::string& field, Resolver resolver) {
    AddOnce(queries, field, std::move(resolver));
}

void Registry::Subscription(const std::string& field, Resolver current) {
    AddOnce(subscriptions, field, std::move(current));
}

void Registry::OnStage(const std::string& name, Order order) {
    AddOnce(orders, name, std::move(order));
}

const Registry::Route* Registry::FindRoute(const std::string& method, std::string_view address) const {
    const Route* best = nullptr;
    for (const auto& [name, route] : routes) {
        // Precisions are compared as vectors, from the left. The comparison is strict, so of two
        // equally precise matches the one whose name sorts first stays.
        const bool wouldWin = !best || route.pattern.Precision() > best->pattern.Precision();
        if (route.method == method && wouldWin && route.pattern.Match(address)) best = &route;
    }
    return best;
}

Json Registry::Filled(Composite composite, Player& player, Json reply) const {
    // Fillers run in the order they were added, each seeing what earlier ones put in; with none,
    // the reply comes back unchanged.
    for (auto [filler, end] = fillers.equal_range(composite); filler != end; ++filler)
        filler->second(player, reply);
    return reply;
}

} // namespace sandbox
