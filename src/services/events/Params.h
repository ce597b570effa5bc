#pragma once

#include "core/DateTime.h"

#include <memory>
#include <variant>
#include <vector>

class Params;

/// One value of an event. Its exact type decides whether the analytics SDK gets a number or a text.
class ParamValue {
public:
    using Nested = std::shared_ptr<const Params>;

    /// Null.
    ParamValue() = default;
    ParamValue(const char* text);
    ParamValue(std::string text) : m_value(std::move(text)) {}
    ParamValue(bool flag) : m_value(flag) {}
    ParamValue(int number) : m_value(int64_t{number}) {}
    ParamValue(int64_t number) : m_value(number) {}
    ParamValue(uint64_t number) : m_value(number) {}
    ParamValue(float number) : m_value(number) {}
    ParamValue(double number) : m_value(number) {}
    /// Stored as text.
    ParamValue(DateTime time);
    ParamValue(const Params& bag);

    /// Null when it holds another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_value);
    }
    /// Null is "", a flag "True" or "False", a nested bag "{key=value, key=value}".
    std::string ToString() const;

private:
    std::variant<std::monostate, std::string, bool, int64_t, uint64_t, float, double, Nested> m_value;
};

/// The parameters of one event, in the order in which their keys were first added.
class Params {
public:
    static constexpr auto EVENT_TIMESTAMP_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";

    using Dictionary = std::vector<std::pair<std::string, ParamValue>>;

    Params() = default;
    Params(std::initializer_list<std::pair<const char*, ParamValue>> entries);

    /// A key that is already there keeps its place and takes the new value.
    Params& AddParam(const char* key, ParamValue value);
    /// Null when there is no such key.
    const ParamValue* GetParam(const char* key) const;
    const Dictionary& AsDictionary() const { return _params; }

private:
    size_t IndexOf(const char* key) const;

    Dictionary _params;
};
