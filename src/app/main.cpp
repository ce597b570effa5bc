/*
 * Starts the desktop app: takes the configuration, data directory and launch link from the command
 * line, then builds, launches and runs the app.
 */
#include "app/App.h"
#include "core/CommandLine.h"
#include "core/Files.h"
#include "engine/world/Application.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv, "brivana --config FILE [--data DIR] [LINK]", {"config", "data"});
    const auto path = commandLine.Option("config");
    // The code relies on Refuse not returning, as path is dereferenced next.
    if (!path) commandLine.Refuse("A configuration is needed. ./run makes one for the sandbox.");
    const auto configuration = Files::Read(*path);
    if (!configuration) commandLine.Refuse(*path + " cannot be read.");
    if (!commandLine.Words().empty()) Application::SetLaunchUrl(commandLine.Words().front());

    // App's constructor throws on an unusable configuration, which ends here as a message and a
    // failing exit code.
    try {
        App app({.dataDirectory = commandLine.Option("data").value_or("")}, ParseJson(*configuration),
                PlatformKind::Desktop);
        app.Launch();
        app.GetHost().Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
