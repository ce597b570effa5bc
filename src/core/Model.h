#pragma once

#include "core/DateTime.h"
#include "core/Enum.h"
#include "core/Json.h"
#include "core/Text.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// A wire model lists its fields once, and reading and writing both come from that list:
//
//     struct PrizeDataModel {
//         int64_t cur3 = 0;
//         std::optional<std::vector<Cur10DataModel>> cur10;
//         JSON_FIELDS(cur3, cur10)
//     };
//
// A field's name is its key, less a trailing "_" (for keys such as "class"). Reading never fails: a member that is
// absent, null or unusable leaves the field as it was, so use std::optional or std::shared_ptr where absence matters.
// A figure (`Amount` and its kin) is the exception: one that is present but null or unreadable, whether a member of
// its own, a value of a map or an item of a list, is kept as spoilt, which spoils the list for whoever asks for its
// numbers, since a reply that sends a member means to give it. Only a model that declares a figure optional
// (`std::optional<Count<int>>`), where none means something of its own, takes a null there as none. A list of plain
// numbers that holds one which cannot be read is unusable whole. Keys match in any case, numbers and flags may come as
// text, enumerations by name or number, dates as ISO 8601. Writing leaves out empty optionals and gives enumerations
// as numbers.

#define JSON_FIELDS(...)                                                                                               \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        static const auto keys = model_detail::SplitKeys(#__VA_ARGS__);                                                \
        visitor(keys, __VA_ARGS__);                                                                                    \
    }

/// For a model that derives from another: the base's fields come first.
#define JSON_FIELDS_AFTER(Base, ...)                                                                                   \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        Base::VisitFields(visitor);                                                                                    \
        static const auto keys = model_detail::SplitKeys(#__VA_ARGS__);                                                \
        visitor(keys, __VA_ARGS__);                                                                                    \
    }

/// Reads into an existing value and tells whether the JSON was usable. A type with a form of its own supplies the
/// members `bool ReadJson(const Json&)` and `Json WriteJson() const` in place of a field list.
template <class T>
bool ReadJson(const Json& json, T& value);

template <class T>
Json ToJson(const T& value);

/// The JSON as a T, or `fallback` when it is unusable.
template <class T>
T FromJson(const Json& json, T fallback = {}) {
    ReadJson(json, fallback);
    return fallback;
}

/// For JSON that travels inside a string.
template <class T>
T FromJsonText(std::string_view text, T fallback = {}) {
    return FromJson<T>(ParseJson(text), std::move(fallback));
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonText(ToJson(value));
}

namespace model_detail {

using Keys = std::vector<std::string>;

Keys SplitKeys(std::string_view names);
/// The member under the key, matched in any case, or none when the object has no such key.
const Json* FindMember(const Json& object, const std::string& key);
std::vector<std::pair<std::string, const Json*>> Members(const Json& object);
void SetMember(Json& object, const std::string& key, Json value);
std::optional<int> ReadEnum(const Json& json, const std::vector<EnumMember>& members);

// Out of line, so that a file that uses a model does not compile the JSON library's conversions again.
template <class T>
bool ReadScalar(const Json& json, T& value);
template <class T>
Json WriteScalar(const T& value);

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

/// A type that knows when a reply spoilt it: a figure (`Amount` and its kin), or a type of its own that reads figures,
/// such as a table of them, which is spoilt as one.
template <class T>
concept Spoilable = requires { T::Unreadable(); };

struct Reader {
    const Json& object;

    void operator()(const Keys& keys, auto&... fields) const {
        auto key = keys.begin();
        (Read(*key++, fields), ...);
    }

    // A member left out keeps its default.
    template <class T>
    void Read(const std::string& key, T& field) const {
        const Json* member = FindMember(object, key);
        if (!member) return;
        // What a member given as null leaves: a figure, or a table of them, spoilt; anything else as it was.
        if (!member->is_null())
            ReadJson(*member, field);
        else if constexpr (Spoilable<T>)
            field = T::Unreadable();
    }
};

struct Writer {
    Json object = Json::object();

    void operator()(const Keys& keys, const auto&... fields) {
        auto key = keys.begin();
        (SetMember(object, *key++, ToJson(fields)), ...);
    }
};

template <class T>
concept Model = requires(T model, Writer writer) { model.VisitFields(writer); };

template <class Key>
std::optional<Key> ReadKey(const std::string& text) {
    Key key{};
    return ReadJson(WriteScalar(text), key) ? std::optional(key) : std::nullopt;
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (Enumeration<Key>)
        return EnumName(key);
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}

} // namespace model_detail

template <class T>
bool ReadJson(const Json& json, T& value) {
    using namespace model_detail;
    if (json.is_null()) return false;
    if constexpr (requires { value.ReadJson(json); }) {
        return value.ReadJson(json);
    } else if constexpr (Enumeration<T>) {
        const auto number = ReadEnum(json, EnumMembers<T>());
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    } else if constexpr (Nullable<T>) {
        std::remove_cvref_t<decltype(*value)> content{};
        if (!ReadJson(json, content)) return false;
        if constexpr (requires { value.use_count(); })
            value = std::make_shared<decltype(content)>(std::move(content));
        else
            value = std::move(content);
        return true;
    } else if constexpr (List<T>) {
        if (!json.is_array()) return false;
        using Item = typename T::value_type;
        T items;
        for (size_t index = 0; index < json.size(); ++index) {
            Item item{};
            bool read = ReadJson(json[index], item);
            // A null in a list of figures stands for none that the reply gave, so it spoils the list as one that
            // cannot be read does.
            if constexpr (Spoilable<Item>)
                if (!read) item = Item::Unreadable(), read = true;
            // A number that is there but cannot be read spoils the list, which is left as it was: read as 0 it would
            // stand for a bet, a price or a prize that the reply never gave.
            if constexpr (std::is_arithmetic_v<Item>)
                if (!read && !json[index].is_null()) return false;
            // Positions matter in a list of values; a list of records never holds an empty one.
            if (read || !Nullable<Item>) items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (Map<T>) {
        if (!json.is_object()) return false;
        value.clear();
        for (const auto& [text, member] : Members(json)) {
            const auto key = ReadKey<typename T::key_type>(text);
            typename T::mapped_type item{};
            if (!key) continue;
            if (ReadJson(*member, item))
                value[*key] = std::move(item);
            else if constexpr (Spoilable<typename T::mapped_type>)
                if (member->is_null()) value[*key] = T::mapped_type::Unreadable();
        }
        return true;
    } else if constexpr (Model<T>) {
        Reader reader{json};
        if (json.is_object()) value.VisitFields(reader);
        return json.is_object();
    } else {
        return ReadScalar(json, value);
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace model_detail;
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (Enumeration<T>) {
        return WriteScalar(static_cast<int>(value));
    } else if constexpr (Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const typename T::value_type& item : value)
            list.push_back(ToJson(item));
        return list;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            SetMember(object, WriteKey(key), ToJson(item));
        return object;
    } else if constexpr (Model<T>) {
        Writer writer;
        const_cast<T&>(value).VisitFields(writer); // The writer only reads.
        return std::move(writer.object);
    } else {
        return WriteScalar(value);
    }
}
