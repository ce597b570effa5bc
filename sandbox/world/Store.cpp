/*
 * Keeps JSON documents and replies in SQLite, one transaction at a time. Typed access goes through
 * m_open, which holds one object per kind and id, so callers share it and see each other's
 * changes. Commit writes back those whose text differs. Commit and RollBack both empty the memory,
 * which ends the life of the pointers handed out.
 */
#include "sandbox/world/Store.h"

namespace sandbox {

Store::Store(const std::filesystem::path& file) : m_database(file) {
    m_database.Run("CREATE TABLE IF NOT EXISTS documents (kind TEXT NOT NULL, id TEXT NOT NULL, owner TEXT NOT NULL, "
                   "body TEXT NOT NULL, UNIQUE (kind, id))");
    m_database.Run("CREATE TABLE IF NOT EXISTS replies (key TEXT PRIMARY KEY, owner TEXT NOT NULL, "
                   "keptAt INTEGER NOT NULL, reply TEXT NOT NULL)");
    m_database.Run("CREATE INDEX IF NOT EXISTS repliesByAge ON replies (keptAt)");
}

void Store::Begin() {
    m_changed = false;
    m_database.Run("BEGIN");
}

void Store::Commit() {
    // Nobody has to report a change: each open document is turned into text again and compared
    // with what was read, so one merely looked at costs no UPDATE.
    for (const auto& [key, entry] : m_open)
        if (const std::string text = entry.write(entry.value.get()); text != entry.storedText) {
            m_changed = true;
            m_database.Run("UPDATE documents SET body = ? WHERE kind = ? AND id = ?", {text, key.first, key.second});
        }
    m_database.Run("COMMIT");
    m_open.clear();
    m_erased.clear();
}

void Store::RollBack() {
    m_changed = false;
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
    // The body starts empty, so Commit finds that the text of the default values differs and saves
    // it.
    m_database.Run("INSERT INTO documents VALUES (?, ?, ?, '')", {key.first, key.second, owner});
    return "";
}

std::vector<std::string> Store::IdsOf(const std::string& kind) {
    return m_database.Run("SELECT id FROM documents WHERE kind = ? ORDER BY rowid", {kind});
}

void Store::Erase(const std::string& kind, const std::string& id) {
    // Taken out of m_open so that Commit does not write it and a later Find asks the database, but
    // kept alive for those still holding a pointer.
    if (auto open = m_open.extract({kind, id})) m_erased.push_back(std::move(open.mapped()));
    m_changed = true;
    m_database.Run("DELETE FROM documents WHERE kind = ? AND id = ?", {kind, id});
}

void Store::EraseOwnedBy(const std::string& owner) {
    // State's default owner is empty, so going on would erase every document stored without an
    // owner.
    if (owner.empty()) return;
    m_database.Run("DELETE FROM replies WHERE owner = ?", {owner});
    // Goes through Erase one by one, as a single DELETE would leave the open documents in m_open.
    for (const std::string& kind : m_database.Run("SELECT DISTINCT kind FROM documents WHERE owner = ?", {owner}))
        for (const std::string& id :
             m_database.Run("SELECT id FROM documents WHERE owner = ? AND kind = ?", {owner, kind}))
            Erase(kind, id);
}

std::optional<std::string> Store::KeptReply(const std::string& key) {
    const auto rows = m_database.Run("SELECT reply FROM replies WHERE key = ?", {key});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

void Store::KeepReply(const std::string& key, const std::string& owner, int64_t keptAt, const std::string& reply) {
    m_database.Run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?)", {key, owner, std::to_string(keptAt), reply});
}

void Store::ForgetRepliesKeptBefore(int64_t time) {
    // A reply kept exactly at `time` stays.
    m_database.Run("DELETE FROM replies WHERE keptAt < ?", {std::to_string(time)});
}

} // namespace sandbox
