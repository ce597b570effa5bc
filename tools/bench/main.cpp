// Prints "name value" lines. Each scene is measured in a process of its own, against an empty window as the floor.

#include "core/Files.h"
#include "core/Model.h"
#include "engine/quick/Surface.h"
#include "engine/world/Time.h"
#include "tools/pilot/Pilot.h"

#include <chrono>

#include <fmt/format.h>
#include <sys/resource.h>

namespace {

using Figures = std::map<std::string, double>;

constexpr int framesMeasured = 240;

const auto processStart = std::chrono::steady_clock::now();

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

/// Steps until that many frames have been drawn, and gives the mean time that drawing one took.
double DrawFrames(Host& host, int count) {
    int drawn = 0;
    double began = 0, total = 0;
    const QObject listening;
    QObject::connect(&Surface::Window(), &QQuickWindow::beforeFrameBegin, &listening, [&] { began = Milliseconds(); });
    QObject::connect(&Surface::Window(), &QQuickWindow::frameSwapped, &listening, [&] {
        total += Milliseconds() - began;
        ++drawn;
    });
    while (drawn < count) {
        Surface::Window().update();
        host.Step();
    }
    return total / drawn;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Figures MeasureFloor() {
    Host host({});
    DrawFrames(host, 1);
    Figures figures{{"first_frame_ms", Milliseconds()}};
    figures["frame_ms"] = DrawFrames(host, framesMeasured);
    figures["memory_mb"] = PeakMegabytes();
    return figures;
}

Figures MeasureApp() {
    Pilot pilot({.shown = true});
    pilot.Launch();
    DrawFrames(pilot.GetHost(), 1);
    Figures figures{{"first_frame_ms", Milliseconds()}};
    pilot.Until("Adding Prizes..."); // TODO(audit): on to the lobby, a machine and bingo.
    figures["frame_ms_loading"] = DrawFrames(pilot.GetHost(), framesMeasured);
    figures["memory_mb"] = PeakMegabytes();
    return figures;
}

Figures MeasureInChild(const std::string& scene) {
    const std::string command = fmt::format("/proc/{}/exe {}", getpid(), scene);
    const std::unique_ptr<FILE, decltype(&pclose)> child(popen(command.c_str(), "r"), &pclose);
    const auto figures = child ? FromJson<Figures>(Json::parse(child.get(), nullptr, false)) : Figures();
    if (figures.empty()) throw std::runtime_error("Measuring the " + scene + " failed.");
    return figures;
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine commandLine(argc, argv, "brivana-bench", {});
    if (!commandLine.Words().empty()) {
        fmt::print("{}\n", ToJsonText(commandLine.Words().front() == "floor" ? MeasureFloor() : MeasureApp()));
        return EXIT_SUCCESS;
    }

    const Figures floor = MeasureInChild("floor");
    for (const auto& [name, value] : floor)
        fmt::print("floor_{} {:.1f}\n", name, value);
    // "frame_ms_lobby" is also given over the floor's "frame_ms", as "frame_ratio_lobby".
    for (const auto& [name, value] : MeasureInChild("app")) {
        fmt::print("{} {:.1f}\n", name, value);
        for (const auto& [floorName, floorValue] : floor)
            if (name.starts_with(floorName))
                fmt::print("{}_ratio{} {:.2f}\n", floorName.substr(0, floorName.rfind('_')),
                           name.substr(floorName.size()), value / floorValue);
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
