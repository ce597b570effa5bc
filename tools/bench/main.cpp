// Prints "name value" lines. Each scene is measured in a process of its own, against an empty window as the floor.

#include "core/Files.h"
#include "core/Model.h"
#include "engine/quick/Surface.h"
#include "engine/world/Time.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"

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

/// Keeps the reels turning, by holding the spin's reply back.
void StartLongSpin(Pilot& pilot) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    pilot.Stage(R"({"sandbox": {"fault": {"route": "POST slots/", "stall": true, "times": -1}}})");
    SlotsPlay::Spin(pilot);
}

/// Everything but drawing, on the virtual clock: whole spins, with their wins.
Figures MeasureGameCode() {
    constexpr int spins = 10;
    Pilot pilot({});
    pilot.LaunchAndLoad();
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    const uint64_t firstFrame = Time::FrameCount();
    const double began = Milliseconds();
    for (int spin = 0; spin < spins; ++spin) {
        SlotsPlay::Spin(pilot, spin % 2 ? "lines" : "lose");
        SlotsPlay::Finish(pilot);
    }
    return {{"game_ms_spinning", (Milliseconds() - began) / static_cast<double>(Time::FrameCount() - firstFrame)}};
}

void StartFourCardRound(Pilot& pilot) {
    pilot.LaunchAndLoad();
    BingoPlay::Join(pilot, 4, R"({"rivalCalls": [2, 3, 4]})");
    BingoPlay::UntilBall(pilot, 1);
}

Figures MeasureBingoCode() {
    Pilot pilot({});
    StartFourCardRound(pilot);
    const uint64_t firstFrame = Time::FrameCount();
    const double began = Milliseconds();
    BingoPlay::UntilBall(pilot, 20);
    return {{"game_ms_bingo", (Milliseconds() - began) / static_cast<double>(Time::FrameCount() - firstFrame)}};
}

Figures MeasureBingoFrames() {
    Pilot pilot({.shown = true});
    StartFourCardRound(pilot);
    return {{"frame_ms_bingo", DrawFrames(pilot.GetHost(), framesMeasured)}};
}

Figures MeasureApp() {
    Pilot pilot({.shown = true});
    pilot.Launch();
    DrawFrames(pilot.GetHost(), 1);
    Figures figures{{"first_frame_ms", Milliseconds()}};
    pilot.Until("Adding Prizes..."); // TODO(audit): also the lobby.
    figures["frame_ms_loading"] = DrawFrames(pilot.GetHost(), framesMeasured);
    pilot.UntilGone("LoadingOverlay");
    StartLongSpin(pilot);
    figures["frame_ms_spinning"] = DrawFrames(pilot.GetHost(), framesMeasured);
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
        const std::map<std::string, Figures (*)()> scenes = {{"floor", MeasureFloor},
                                                             {"app", MeasureApp},
                                                             {"game", MeasureGameCode},
                                                             {"bingo", MeasureBingoFrames},
                                                             {"bingo-game", MeasureBingoCode}};
        fmt::print("{}\n", ToJsonText(scenes.at(commandLine.Words().front())()));
        return EXIT_SUCCESS;
    }

    const Figures floor = MeasureInChild("floor");
    for (const auto& [name, value] : floor)
        fmt::print("floor_{} {:.1f}\n", name, value);
    // "frame_ms_lobby" is also given over the floor's "frame_ms", as "frame_ratio_lobby".
    Figures drawn = MeasureInChild("app");
    drawn.merge(MeasureInChild("bingo"));
    for (const auto& [name, value] : drawn) {
        fmt::print("{} {:.1f}\n", name, value);
        for (const auto& [floorName, floorValue] : floor)
            if (name.starts_with(floorName))
                fmt::print("{}_ratio{} {:.2f}\n", floorName.substr(0, floorName.rfind('_')),
                           name.substr(floorName.size()), value / floorValue);
    }
    for (const char* scene : {"game", "bingo-game"})
        for (const auto& [name, value] : MeasureInChild(scene))
            fmt::print("{} {:.2f}\n", name, value);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
