#pragma once

#include <filesystem>
#include <string>

/// Runs scripts in brivana-pilot over one data folder, for journeys that restart the app.
class PilotProcess {
public:
    struct Result {
        bool succeeded;
        /// Standard output and standard error.
        std::string output;
    };

    /// `options` are added to the command line: "--player veteran". Unless they name a new player or the tutorials,
    /// the device has been through every tutorial.
    explicit PilotProcess(std::string options = {});
    ~PilotProcess();

    Result TryRun(const std::string& script) const;
    /// Gives the output, and fails the test if the script fails.
    std::string Run(const std::string& script) const;

    const std::filesystem::path& DataDirectory() const { return m_directory; }

private:
    std::string m_options;
    std::filesystem::path m_directory;
};
