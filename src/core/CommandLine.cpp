/*
 * Sorts the program's arguments into named options and plain words in one pass, ending the process
 * at the first one it cannot place. Later lookups read what that pass stored.
 */
#include "core/CommandLine.h"

#include <cstdlib>

#include <fmt/format.h>

CommandLine::CommandLine(int argc, char** argv, std::string usage, const std::set<std::string>& optionNames)
    : m_usage(std::move(usage)) {
    for (int index = 1; index < argc; ++index) {
        const std::string word = argv[index];
        if (word == "--help") {
            fmt::print("usage: {}\n", m_usage);
            std::exit(EXIT_SUCCESS);
        }
        if (!word.starts_with("--")) {
            m_words.push_back(word);
            continue;
        }
        if (!optionNames.contains(word.substr(2))) Refuse("There is no option " + word + ".");
        // Steps onto the value here, so a value that itself begins with "--" is taken as it
        // stands.
        if (++index == argc) Refuse(word + " needs a value.");
        // A repeated option keeps its last value.
        m_options[word.substr(2)] = argv[index];
    }
}

std::optional<std::string> CommandLine::Option(const std::string& name) const {
    const auto option = m_options.find(name);
    return option == m_options.end() ? std::nullopt : std::optional(option->second);
}

void CommandLine::Refuse(const std::string& reason) const {
    fmt::print(stderr, "{}\nusage: {}\n", reason, m_usage);
    std::exit(2);
}
