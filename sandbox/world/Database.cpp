/*
 * Wraps one SQLite connection, on which Run prepares, binds and steps statements. Prepared
 * statements are kept by their SQL text until the destructor, and failures to open, prepare or
 * step end in Fail.
 */
#include "sandbox/world/Database.h"

#include "core/Action.h"

#include <sqlite3.h>

namespace sandbox {

Database::Database(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &m_connection) != SQLITE_OK) Fail();
    // A commit is in the log before it returns, which is all that a killed process needs.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

Database::~Database() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_connection);
}

std::vector<std::string> Database::Run(const std::string& sql, std::initializer_list<std::string_view> values) {
    // A reference into the map, so preparing fills the entry for later calls. Changing values
    // belong in "?", as each new text adds a statement.
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement && sqlite3_prepare_v2(m_connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
    // Runs on a throw too, so the kept statement is ready for its next use.
    const ScopeExit reset([statement] { sqlite3_reset(statement); });

    int position = 0;
    // Positions count from 1. An empty view may hold a null pointer, which SQLite would store as
    // NULL, hence the "".
    for (const std::string_view value : values)
        sqlite3_bind_text(statement, ++position, value.empty() ? "" : value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);

    std::vector<std::string> rows;
    int outcome = SQLITE_OK;
    while ((outcome = sqlite3_step(statement)) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (outcome != SQLITE_DONE) Fail();
    return rows;
}

void Database::Fail() const {
    throw std::runtime_error(std::string("The sandbox's database: ") + sqlite3_errmsg(m_connection));
}

} // namespace sandbox
