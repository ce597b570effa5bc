#include "sandbox/world/Store.h"

namespace sandbox {

Store::Store(const std::filesystem::path& file) : m_database(file) {
    m_database.Run("CREATE TABLE IF NOT EXISTS documents (kind TEXT NOT NULL, id TEXT NOT NULL, owner TEXT NOT NULL, "
                   "body TEXT NOT NULL, UNIQUE (kind, id))");
}

void Store::Begin() {
    m_database.Run("BEGIN");
}

void Store::Commit() {
    for (const auto& [key, entry] : m_open)
        if (const std::string text = entry.write(entry.value.get()); text != entry.storedText)
            m_database.Run("UPDATE documents SET body = ? WHERE kind = ? AND id = ?", {text, key.first, key.second});
    m_database.Run("COMMIT");
    m_open.clear();
    m_erased.clear();
}

void Store::RollBack() {
    m_open.clear();
    m_erased.clear();
    m_database.Run("ROLLBACK");
}

void* Store::AlreadyOpen(const Key& key, const std::type_info& type) const {
    const auto open = m_open.find(key);
    if (open == m_open.end()) return nullptr;
    if (*open->second.type != type)
        throw std::logic_error("Two types are stored as \"" + key.first + "\". Rename one.");
    return open->second.value.get();
}

std::optional<std::string> Store::Read(const Key& key, const std::string& owner, bool create) {
    const auto rows = m_database.Run("SELECT body FROM documents WHERE kind = ? AND id = ?", {key.first, key.second});
    if (!rows.empty()) return rows.front();
    if (!create) return std::nullopt;
    m_database.Run("INSERT INTO documents VALUES (?, ?, ?, '')", {key.first, key.second, owner});
    return "";
}

std::vector<std::string> Store::IdsOf(const std::string& kind) {
    return m_database.Run("SELECT id FROM documents WHERE kind = ? ORDER BY rowid", {kind});
}

void Store::Erase(const std::string& kind, const std::string& id) {
    if (auto open = m_open.extract({kind, id})) m_erased.push_back(std::move(open.mapped()));
    m_database.Run("DELETE FROM documents WHERE kind = ? AND id = ?", {kind, id});
}

void Store::EraseOwnedBy(const std::string& owner) {
    if (owner.empty()) return;
    for (const std::string& kind : m_database.Run("SELECT DISTINCT kind FROM documents WHERE owner = ?", {owner}))
        for (const std::string& id :
             m_database.Run("SELECT id FROM documents WHERE owner = ? AND kind = ?", {owner, kind}))
            Erase(kind, id);
}

} // namespace sandbox
