#include "core/Text.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/Pilot.h"

#include <iostream>

#include <fmt/format.h>

int main(int argc, char** argv) {
    const CommandLine commandLine(
        argc, argv,
        "brivana-pilot [--data DIR] [--player new|veteran] [--tutorials seen|unseen] [--seed N] [--size WxH] "
        "[--config FILE] [--build release|development] < SCRIPT",
        {"data", "player", "tutorials", "seed", "size", "config", "build"});

    std::string line;
    try {
        Pilot pilot(Pilot::Options::From(commandLine, "new"));
        bool launched = false;
        while (std::getline(std::cin, line)) {
            line = Text::Trim(line);
            // What is staged at the top of a script holds from the very first frame.
            const bool preamble = line.empty() || line.starts_with('#') || line.starts_with("stage ");
            const Gallery::Entry* entry = line.starts_with("open ") ? &Gallery::Find(line.substr(5)) : nullptr;
            // A gallery entry expects a loaded app, as the gallery gives it.
            if (!preamble && !std::exchange(launched, true)) entry ? Gallery::Launch(pilot, *entry) : pilot.Launch();
            if (entry)
                entry->open(pilot);
            else
                pilot.Run(line);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", line, failure.what());
        return EXIT_FAILURE;
    }
}
