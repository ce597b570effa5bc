#pragma once

#include <memory>
#include <typeinfo>

// Each outside service is one small interface. `InstallPlatform` picks its implementation; a test may replace it.

namespace service_detail {

void Store(const std::type_info& interface, std::shared_ptr<void> implementation);
void* Find(const std::type_info& interface);

} // namespace service_detail

/// `Service<Http>().Send(...)`. Throws when none was provided.
template <class Interface>
Interface& Service() {
    return *static_cast<Interface*>(service_detail::Find(typeid(Interface)));
}

/// `Provide<Http, DesktopHttp>(arguments...)`. Replaces an earlier implementation.
template <class Interface, class Implementation, class... Arguments>
Implementation& Provide(Arguments&&... arguments) {
    const auto implementation = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
    service_detail::Store(typeid(Interface), std::shared_ptr<Interface>(implementation));
    return *implementation;
}

/// Destroys them all, the newest first.
void RemoveServices();
