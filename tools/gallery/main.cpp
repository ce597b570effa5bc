/*
 * Runs the gallery from the command line in one of three ways. A single name is opened in this
 * process, and either saved as a picture or left running; several names with a shots folder are
 * each given to a child process; otherwise a window lists the names as buttons. The last two start
 * this same program again with one exact name, which leads each child to the first way.
 */
#include "engine/Template.h"
#include "engine/world/Scenes.h"
#include "tools/gallery/Gallery.h"

#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A button sets chosen before it emits picked, because the handler in ShowIndex reads it then.
// Taking 100 off the width leaves room for the three gaps of 24 between four buttons.
constexpr const char* indexTemplate = R"(
    Overlay {
        id: root
        property var names: []
        property string chosen
        signal picked

        Backdrop { source: "shell/lobby_violet" }
        Heading { id: heading; text: "GALLERY"; y: 30; width: parent.width }
        Scroller {
            anchors { fill: parent; margins: 50; topMargin: 170 }
            Flow {
                width: parent.width
                spacing: 24
                bottomPadding: 20
                Repeater {
                    model: root.names
                    PushButton {
                        width: (parent.width - 100) / 4; height: 90; tint: Style.violet; text: modelData
                        onClicked: { root.chosen = modelData; root.picked() }
                    }
                }
            }
        }
    })";

/// Each screen gets a process of its own, and so a fresh app.
void StartSelf(std::vector<std::string> words) {
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    // These pointers lead into the strings of words, which must stay unchanged until the spawn
    // call returns. The array has to end in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(nullptr, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("The gallery could not start itself.");
}

/// A word that ends in "*" stands for every name that starts so; no words stand for all.
std::vector<std::string> NamesMatching(const std::vector<std::string>& words) {
    std::vector<std::string> names;
    for (const std::string& word : words.empty() ? std::vector<std::string>{"*"} : words) {
        // An exact name that is unknown throws, while a prefix that matches nothing adds nothing.
        // Words that overlap give the same name more than once.
        if (!word.ends_with('*')) names.push_back(Gallery::Find(word).name);
        for (const Gallery::Entry& entry : Gallery::Entries())
            if (word.ends_with('*') && entry.name.starts_with(word.substr(0, word.size() - 1)))
                names.push_back(entry.name);
    }
    return names;
}

bool ShootAll(const std::vector<std::string>& names, const std::vector<std::string>& options) {
    bool allWorked = true;
    unsigned running = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // Takes whichever child ends first, so no process ids are kept. One that fails or is
        // killed by a signal makes the result false, but the others still run.
        wait(&status);
        allWorked = allWorked && status == 0;
        --running;
    };
    for (const std::string& name : names) {
        // The number of cores may be reported as 0, and at least one child must be allowed to run.
        if (running >= std::max(1U, std::thread::hardware_concurrency())) awaitOne();
        std::vector<std::string> words = options;
        words.push_back(name);
        StartSelf(words);
        ++running;
    }
    while (running > 0)
        awaitOne();
    return allWorked;
}

void ShowOne(Pilot::Options options, const std::string& name, const std::optional<std::string>& shots) {
    const Gallery::Entry& entry = Gallery::Find(name);
    // A window is shown only when no picture is to be saved.
    options.shown = !shots;
    options.development = options.development || entry.development;
    Pilot pilot(options);
    Gallery::Show(pilot, entry);
    if (shots)
        pilot.Shot(std::filesystem::path(*shots) / (name + ".png"));
    else
        pilot.GetHost().Run();
}

void ShowIndex(const std::vector<std::string>& names, const std::string& size) {
    Host host({});
    const Node index = Template::FromSource(indexTemplate).With("names", names).Instantiate(Scenes::Persistent());
    // The size is passed on so that the child opens at the size asked for here.
    index.On("picked", [&] { StartSelf({"--size", size, index.Get<std::string>("chosen")}); });
    host.Run();
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv, "brivana-gallery [--shots DIR] [--size WxH] [NAME | PREFIX*]...",
                                  {"shots", "size"});
    const auto shots = commandLine.Option("shots");
    const std::string size = commandLine.Option("size").value_or("1280x720");
    // Declared outside the try block, so that the handler can name the entry that failed. It is
    // still empty if the matching itself threw.
    std::vector<std::string> names;
    try {
        names = NamesMatching(commandLine.Words());
        if (names.size() == 1)
            ShowOne(Pilot::Options::From(commandLine, "veteran"), names.front(), shots);
        else if (shots)
            return ShootAll(names, {"--shots", *shots, "--size", size}) ? EXIT_SUCCESS : EXIT_FAILURE;
        else
            ShowIndex(names, size);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", names.size() == 1 ? names.front() : "gallery", failure.what());
        return EXIT_FAILURE;
    }
}
