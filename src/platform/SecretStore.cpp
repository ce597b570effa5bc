/*
 * Keeps secrets in a map where an empty value counts as absent, and calls `OnChanged` after each
 * write.
 */
#include "platform/SecretStore.h"

std::optional<std::string> SecretStore::Get(const std::string& key) const {
    const auto found = m_secrets.find(key);
    if (found == m_secrets.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void SecretStore::Set(const std::string& key, const std::string& value) {
    m_secrets[key] = value;
    OnChanged();
}
