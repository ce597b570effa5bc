#pragma once

#include <map>
#include <optional>
#include <string>

/// Where tokens are kept, apart from the preferences. This base forgets them when the app ends, which is all that
/// a machine without a protected store gets: a secret is never written to a plain file.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    std::optional<std::string> Get(const std::string& key) const;
    /// An empty value erases it.
    void Set(const std::string& key, const std::string& value);
    void Erase(const std::string& key) { Set(key, {}); }

protected:
    virtual void OnChanged() {}

    std::map<std::string, std::string> m_secrets;
};
