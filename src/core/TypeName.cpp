/*
 * Demangles a type's name and shortens it to its last part, so ns::Box<ns::Item> becomes Box.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    // Template arguments go first, as they may contain colons too.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}
