#pragma once

#include <string>
#include <typeinfo>

/// The class's own name, without namespaces or enclosing classes.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}
