/*
 * Runs the brivana-pilot that lies beside the test's own binary, with a script as its input and
 * its output kept in a file. The temporary folder lasts as long as the object, so each run finds
 * the data that the last one left.
 */
#include "tests/support/PilotProcess.h"

#include "core/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

PilotProcess::PilotProcess(std::string options)
    : m_options(std::move(options)), m_directory(Files::MakeTemporaryDirectory()) {
    // A journey meets the tutorials only when it asks for a new player's device.
    const auto names = [this](const char* option) { return m_options.find(option) != std::string::npos; };
    // "--player veteran" becomes "--player veteran --tutorials seen", while "--player new" stays
    // as it is.
    if (!names("--tutorials") && !names("--player new")) m_options += " --tutorials seen";
}

PilotProcess::~PilotProcess() {
    std::filesystem::remove_all(m_directory);
}

PilotProcess::Result PilotProcess::TryRun(const std::string& script) const {
    EXPECT_TRUE(Files::Replace(m_directory / "script.txt", script));
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivana-pilot");
    // The options stand unquoted so that the shell splits them into separate arguments.
    const std::string command = fmt::format("'{0}' --data '{1}' {2} < '{1}/script.txt' > '{1}/output.txt' 2>&1",
                                            program.string(), m_directory.string(), m_options);
    const bool succeeded = std::system(command.c_str()) == 0;
    return {succeeded, Files::Read(m_directory / "output.txt").value_or("")};
}

std::string PilotProcess::Run(const std::string& script) const {
    const Result result = TryRun(script);
    EXPECT_TRUE(result.succeeded) << result.output;
    return result.output;
}
