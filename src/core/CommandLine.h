#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// "--name value" options and the words between them. Prints the usage and exits on "--help" or a mistake.
class CommandLine {
public:
    CommandLine(int argc, char** argv, std::string usage, const std::set<std::string>& optionNames);

    std::optional<std::string> Option(const std::string& name) const;
    const std::vector<std::string>& Words() const { return m_words; }
    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    std::string m_usage;
    std::map<std::string, std::string> m_options;
    std::vector<std::string> m_words;
};
