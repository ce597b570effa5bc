#pragma once

#include "core/Model.h"
#include "sandbox/world/Database.h"

namespace sandbox {

/// A JSON model that names its place in the database: `static constexpr auto storedAs = "piggyBank";`
template <class T>
concept Document = requires { std::string(T::storedAs); };

/// Typed documents over SQLite. What is handed out may be changed freely and is saved by the commit; it is good
/// until then and no longer.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Null when there is none.
    template <Document T>
    T* Find(const std::string& id) {
        return Open<T>(id, {}, false);
    }

    /// Made with its default values when there is none. A document goes when its `owner` is erased.
    template <Document T>
    T& State(const std::string& id = {}, const std::string& owner = {}) {
        return *Open<T>(id, owner, true);
    }

    /// Oldest first.
    template <Document T>
    std::vector<std::string> Ids() {
        return IdsOf(T::storedAs);
    }

    template <Document T>
    void Erase(const std::string& id) {
        Erase(T::storedAs, id);
    }

    void EraseOwnedBy(const std::string& owner);

    /// The reply given to a request that may come again, by the request's key. Kept with the documents, so that a
    /// reply is kept exactly when what it reports is saved; it goes when its `owner` is erased.
    std::optional<std::string> KeptReply(const std::string& key);
    void KeepReply(const std::string& key, const std::string& owner, int64_t keptAt, const std::string& reply);
    void ForgetRepliesKeptBefore(int64_t time);

    /// Whether the last transaction saved any change to the documents.
    bool Changed() const { return m_changed; }

protected:
    void Begin();
    void Commit();
    void RollBack();

private:
    using Key = std::pair<std::string, std::string>;
    struct Entry {
        std::shared_ptr<void> value;
        const std::type_info* type;
        std::string (*write)(const void* value);
        std::string storedText;
    };

    template <Document T>
    T* Open(const std::string& id, const std::string& owner, bool create) {
        const Key key(T::storedAs, id);
        if (void* open = AlreadyOpen(key, typeid(T))) return static_cast<T*>(open);
        const std::optional<std::string> text = Read(key, owner, create);
        if (!text) return nullptr;
        const auto value = std::make_shared<T>(FromJsonText<T>(*text));
        const auto write = [](const void* document) { return ToJsonText(*static_cast<const T*>(document)); };
        m_open[key] = {value, &typeid(T), write, *text};
        return value.get();
    }

    void* AlreadyOpen(const Key& key, const std::type_info& type) const;
    std::optional<std::string> Read(const Key& key, const std::string& owner, bool create);
    std::vector<std::string> IdsOf(const std::string& kind);
    void Erase(const std::string& kind, const std::string& id);

    Database m_database;
    bool m_changed = false;
    std::map<Key, Entry> m_open;
    /// Erased documents stay in memory until the transaction ends, since a handler may still refer to them.
    std::vector<Entry> m_erased;
};

} // namespace sandbox
