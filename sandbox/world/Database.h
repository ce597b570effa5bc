#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// One SQLite connection. Every error throws.
class Database {
public:
    /// An empty path keeps it in memory.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement with `values` bound to its "?", and gives the first column of each row.
    std::vector<std::string> Run(const std::string& sql, std::initializer_list<std::string_view> values = {});

private:
    [[noreturn]] void Fail() const;

    sqlite3* m_connection = nullptr;
    std::map<std::string, sqlite3_stmt*> m_statements;
};

} // namespace sandbox
