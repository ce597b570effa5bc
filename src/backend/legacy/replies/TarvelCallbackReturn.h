#pragma once

#include "backend/legacy/replies/LegacyValue.h"
#include "engine/Diagnostics.h"

namespace TarvelClient {

/// SUCCESS means that the server answered; its answer may still hold an "error".
enum class CallbackType { SUCCESS, FAIL, TIMEOUT };

/// A reply of the legacy backend, or one row of it. For the types that can be read see `ConvertTo`.
class TarvelCallbackReturn {
public:
    explicit TarvelCallbackReturn(Json dict, CallbackType cbType = CallbackType::SUCCESS);
    static TarvelCallbackReturn Error(const std::string& text, CallbackType cbType = CallbackType::FAIL);
    static TarvelCallbackReturn Timeout() { return Error("timeout", CallbackType::TIMEOUT); }
    /// A body that is no JSON object is a failure.
    static TarvelCallbackReturn FromBody(std::string_view body);

    CallbackType GetCallbackType() const { return m_callbackType; }
    const std::string& GetURL() const { return m_url; }
    void SetURL(std::string p_url) { m_url = std::move(p_url); }
    const Json& Entries() const { return m_entries; }

    bool HasError() const;
    std::optional<std::string> GetError() const;
    /// Answered, and without an error.
    bool Succeeded() const { return m_callbackType == CallbackType::SUCCESS && !HasError(); }

    /// Throws when the key is absent or its value is none of T's. Null gives T's empty value.
    template <class T>
    T Get(const std::string& key) const {
        if (!At(key).is_null()) return ConvertTo<T>(At(key));
        Console::Write(Console::LogType::Error, "Get<T> key == null");
        return {};
    }

    /// The default when the key is absent or null.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        if (!Member(m_entries, key).is_null()) return Get<T>(key);
        Console::Write(Console::LogType::Error, "key value == null: ");
        return defaultValue;
    }

    /// Converts the value's text, so 2.5 is no int. Never throws.
    template <class T>
    bool TryGetValue(const std::string& key, T& value, T defaultValue = {}) const {
        value = std::move(defaultValue);
        if (Member(m_entries, key).is_null()) return false;
        try {
            value = ConvertTo<T>(TextOf(At(key)));
            return true;
        } catch (const std::exception& failure) {
            Console::Write(Console::LogType::Error, std::string("e: ") + failure.what());
            return false;
        }
    }

    /// The rows under "items". Throws when there is no such list, as in every failed reply.
    std::vector<TarvelCallbackReturn> GetItems() const;

private:
    const Json& At(const std::string& key) const;

    Json m_entries;
    CallbackType m_callbackType;
    std::string m_url;
};

using Callback = std::function<void(const TarvelCallbackReturn&)>;

/// A member of a reply that is itself an object.
class TarvelDictionary {
public:
    TarvelDictionary(const std::pair<std::string, Json>& entry) : m_ret(entry.second) {}

    template <class T>
    T Get(const std::string& key) const {
        return m_ret.Get<T>(key);
    }

private:
    TarvelCallbackReturn m_ret;
};

} // namespace TarvelClient
