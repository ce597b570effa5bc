#include "platform/standins/StandIn.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr size_t mostCallsKept = 2000;

std::vector<StandIn*> standIns;
std::deque<StandIn::Call> calls;

} // namespace

StandIn::StandIn(std::string name) : m_name(std::move(name)) {
    standIns.push_back(this);
}

StandIn::~StandIn() {
    std::erase(standIns, this);
}

void StandIn::Stage(const Json& orders) {
    throw std::invalid_argument("The " + m_name + " stand-in cannot be staged with " + JsonText(orders) + ".");
}

StandIn* StandIn::Named(std::string_view name) {
    // Of two with the same name, the one constructed first is found.
    const auto found = std::ranges::find(standIns, name, &StandIn::m_name);
    return found == standIns.end() ? nullptr : *found;
}

const std::deque<StandIn::Call>& StandIn::Calls() {
    return calls;
}

void StandIn::Record(std::string call, Json details) const {
    calls.push_back({m_name, std::move(call), WithoutSecrets(std::move(details))});
    // One call is added at a time, so dropping one is enough: the 2001st pushes out the first.
    if (calls.size() > mostCallsKept) calls.pop_front();
}

void StandIn::RecordEvent(const std::string& name, Json parameters) const {
    // Tested first, because assigning through the key would give an event without "data" that
    // member.
    if (parameters.contains("data")) parameters["data"] = "***";
    Record("event", {{"name", name}, {"parameters", std::move(parameters)}});
}
