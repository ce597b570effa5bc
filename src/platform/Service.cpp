/*
 * Holds the registry behind `Service` and `Provide`: a list of owning pointers without their
 * types, keyed by interface and kept in order of installation.
 */
#include "platform/Service.h"

#include "core/TypeName.h"

#include <stdexcept>
#include <typeindex>
#include <vector>

namespace {

std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;

} // namespace

// The pointer must come from a `shared_ptr` to the interface itself, because `Service` casts the
// bare address straight back to that type.
void service_detail::Store(const std::type_info& interface, std::shared_ptr<void> implementation) {
    // A replacement goes to the end of the list, so it also moves to the front of the teardown
    // order.
    std::erase_if(services, [&interface](const auto& service) { return service.first == interface; });
    services.emplace_back(interface, std::move(implementation));
}

void* service_detail::Find(const std::type_info& interface) {
    for (const auto& [type, implementation] : services)
        if (type == interface) return implementation.get();
    throw std::logic_error("No " + TypeName(interface) + " service is installed. Provide one in InstallPlatform.");
}

void RemoveServices() {
    while (!services.empty()) {
        // It leaves the list before it is destroyed, so a destructor that looks up its own
        // interface gets the exception and not a half-destroyed object.
        const auto last = std::move(services.back()); // Its destructor may still use the others.
        services.pop_back();
    }
}
