// Prints "name value" lines. Each scene is measured in a process of its own, against an empty window as the floor.

#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "core/Files.h"
#include "core/Model.h"
#include "engine/quick/Surface.h"
#include "engine/world/Scenes.h"
#include "engine/world/Time.h"
#include "lobby/topbar/TopBarHUD.h"
#include "slots/engine/SlotsGameController.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/Eyes.h"
#include "tools/pilot/SlotsPlay.h"

#include <chrono>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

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

/// Records the longest frame, game code and drawing together, from its construction on.
class LongestFrame {
public:
    LongestFrame() {
        QObject::connect(&Surface::Window(), &QQuickWindow::frameSwapped, &m_listening, [this] {
            const double now = Milliseconds();
            m_longest = std::max(m_longest, now - std::exchange(m_last, now));
        });
    }
    double Longest() const { return m_longest; }

private:
    const QObject m_listening;
    double m_last = ::Milliseconds();
    double m_longest = 0;
};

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

void StartFourCardRound(Pilot& pilot) {
    BingoPlay::Join(pilot, 4, R"({"rivalCalls": [2, 3, 4]})");
    BingoPlay::UntilBall(pilot, 1);
}

void BackToLobby(Pilot& pilot) {
    TopBarHUD::Instance()->OnClickBack(true);
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
}

/// A player's first visit, drawn in real time: the lobby, a spinning machine and a bingo round.
Figures MeasureApp() {
    Pilot pilot({.shown = true});
    pilot.Launch();
    DrawFrames(pilot.GetHost(), 1);
    Figures figures{{"first_frame_ms", Milliseconds()}};
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");

    double longestOpening = 0;
    const auto opening = [&](const std::function<void()>& open) {
        const LongestFrame longest;
        open();
        pilot.Wait(1);
        longestOpening = std::max(longestOpening, longest.Longest());
    };
    pilot.Wait(1);
    figures["frame_ms_lobby"] = DrawFrames(pilot.GetHost(), framesMeasured);
    opening([&] { StartLongSpin(pilot); });
    figures["frame_ms_spin"] = DrawFrames(pilot.GetHost(), framesMeasured);
    opening([&] { BackToLobby(pilot); });
    opening([&] { StartFourCardRound(pilot); });
    figures["frame_ms_bingo"] = DrawFrames(pilot.GetHost(), framesMeasured);
    figures["memory_mb"] = PeakMegabytes();
    figures["open_ms_max"] = longestOpening;
    return figures;
}

/// A returning player: from launch until the lobby can be tapped, over a data folder that a first launch has filled.
Figures MeasureLobbyReady(const std::filesystem::path& data) {
    Pilot pilot({.dataDirectory = data, .shown = true});
    pilot.Launch();
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Until("a tappable lobby", [&] { return !pilot.Controls().empty(); });
    return {{"lobby_ready_ms", Milliseconds()}};
}

/// The time of each whole frame but drawing, on the virtual clock.
class FrameTimes {
public:
    void Measure(Pilot& pilot, const std::function<bool()>& done) {
        while (!done()) {
            const double began = Milliseconds();
            pilot.Frames(1);
            m_times.push_back(Milliseconds() - began);
        }
    }
    double Mean() const { return std::accumulate(m_times.begin(), m_times.end(), 0.0) / m_times.size(); }
    double Percentile(double share) const {
        std::vector<double> sorted = m_times;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
    }

private:
    std::vector<double> m_times;
};

/// Game code: whole spins with their wins, and a four-card bingo round.
Figures MeasureGameCode() {
    Pilot pilot({});
    pilot.LaunchAndLoad();
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    FrameTimes spinning, bingo;
    for (int spin = 0; spin < 10; ++spin) {
        SlotsPlay::Spin(pilot, spin % 2 ? "lines" : "lose");
        const auto ended = [] { return !SlotsGameController::Instance()->IsSpinning(); };
        spinning.Measure(pilot, ended);
    }
    BackToLobby(pilot);
    StartFourCardRound(pilot);
    bingo.Measure(pilot, [] { return BingoHUD::Exist()->controller->BallsCalled() >= 20; });
    // Each figure is that of the costlier scene.
    return {{"logic_ms_spin", spinning.Mean()},
            {"logic_ms_bingo", bingo.Mean()},
            {"logic_ms_mean", std::max(spinning.Mean(), bingo.Mean())},
            {"logic_ms_p99", std::max(spinning.Percentile(0.99), bingo.Percentile(0.99))}};
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// What a player taps to be rid of a popup that came up by itself.
constexpr std::array answers = {"CLOSE AD", "COLLECT", "CLAIM", "OK",          "OKAY",  "CLOSE", "NO THANKS", "SKIP",
                                "CONTINUE", "AWESOME", "LATER", "CLOSE EARLY", "COINS", "SPIN",  "PICK"};

/// The screens and controls of a scene at rest.
struct Calm {
    std::set<std::string> screens;
    std::set<std::string> controls;

    static Calm Now(const Pilot& pilot) {
        Calm calm;
        for (const std::string& screen : pilot.Screens())
            calm.screens.insert(screen);
        for (const std::string& control : pilot.Controls())
            calm.controls.insert(control);
        return calm;
    }
};

/// Whether a screen that is not one of `calm` is shown, and taps its answer if it has one. A screen with none, such as
/// a loading one, goes by itself. The top bar's buttons open screens of their own, and answer nothing.
bool AnswerPopup(Pilot& pilot, const Calm& calm) {
    const std::vector<std::string> screens = pilot.Screens();
    if (std::ranges::all_of(screens, [&](const std::string& screen) { return calm.screens.contains(screen); }))
        return false;
    const std::vector<std::string> controls = pilot.Controls();
    for (const char* answer : answers)
        for (const std::string& name : controls)
            if (!calm.controls.contains(name) && !name.starts_with("TopBarHUD.") &&
                Text::ToUpper(name).ends_with(fmt::format(" \"{}\"", answer))) {
                pilot.Tap(name.substr(0, name.find(' ')));
                return true;
            }
    return true;
}

constexpr auto spinButton = "SlotsHUD.m_spinButton";

/// Runs until the spin, with any free spins that it won, has ended and nothing has come up for a second.
void FinishSpin(Pilot& pilot, const Calm& calm) {
    int quietFrames = 0;
    pilot.Until(
        "the spin's end, with every popup answered",
        [&] {
            const bool answered = AnswerPopup(pilot, calm);
            quietFrames = answered || SlotsGameController::Instance()->IsSpinning() ? 0 : quietFrames + 1;
            return quietFrames >= 60;
        },
        20);
}

/// As the settings' button does, back to the lobby, answering whatever comes up on the way there.
void Reload(Pilot& pilot) {
    Scenes::Load("Casino");
    pilot.Until("LoadingOverlay");
    pilot.Until("the lobby", [&] {
        AnswerPopup(pilot, {});
        return !pilot.Sees("LoadingOverlay") && pilot.Sees("MainLobbyOverlay");
    });
}

/// Resident memory after a warm-up, and its growth over 2,000 spins on 100 machines and 20 reloads.
Figures MeasureGrowth() {
    Pilot pilot({});
    // Of a level that has every machine open.
    pilot.Stage(R"({"sandbox": {"player": {"level": 150}}})");
    pilot.LaunchAndLoad();
    // Memory does not depend on the pace, so game time runs eight times as fast.
    Time::SetScale(8);
    const std::vector<Theme> themes = SlotsPlay::OpenMachines();
    int machine = 0, stalls = 0;
    const auto play = [&](int machines, int spinsEach, int machinesBetweenReloads) {
        for (int visit = 1; visit <= machines; ++visit) {
            SlotsPlay::Enter(pilot, themes[machine++ % themes.size()]);
            pilot.Wait(1);
            const Calm calm = Calm::Now(pilot);
            for (int spin = 0; spin < spinsEach; ++spin) {
                try {
                    pilot.Until("the spin button",
                                [&] { return !AnswerPopup(pilot, calm) && pilot.TryTap(spinButton); });
                    FinishSpin(pilot, calm);
                } catch (const Pilot::Failure& failure) {
                    // A machine that stays held is reported, and left by a reload, so that the count goes on.
                    fmt::print(stderr, "{}\n", failure.what());
                    ++stalls;
                    Reload(pilot);
                    break;
                }
            }
            if (visit % machinesBetweenReloads == 0) Reload(pilot);
        }
    };
    // The warm-up visits every machine once, so that what each one caches is in the figure before the count.
    play(static_cast<int>(themes.size()), 20, 5);
    const double warm = ResidentMegabytes();
    play(100, 20, 5);
    return {{"memory_warm_mb", warm},
            {"memory_growth_percent", 100 * (ResidentMegabytes() - warm) / warm},
            {"growth_stalled_machines", stalls}};
}

Figures MeasureInChild(const std::string& scene, const std::string& argument = "") {
    const std::string command = fmt::format("/proc/{}/exe {} {}", getpid(), scene, argument);
    const std::unique_ptr<FILE, decltype(&pclose)> child(popen(command.c_str(), "r"), &pclose);
    const auto figures = child ? FromJson<Figures>(Json::parse(child.get(), nullptr, false)) : Figures();
    if (figures.empty()) throw std::runtime_error("Measuring the " + scene + " failed.");
    return figures;
}

void Print(const std::string& name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine commandLine(argc, argv, "brivana-bench", {});
    if (const auto& words = commandLine.Words(); !words.empty()) {
        Figures figures;
        if (words.front() == "ready") figures = MeasureLobbyReady(words.at(1));
        const std::map<std::string, Figures (*)()> scenes = {
            {"floor", MeasureFloor}, {"app", MeasureApp}, {"game", MeasureGameCode}, {"growth", MeasureGrowth}};
        if (words.front() != "ready") figures = scenes.at(words.front())();
        fmt::print("{}\n", ToJsonText(figures));
        return EXIT_SUCCESS;
    }

    const Figures floor = MeasureInChild("floor");
    for (const auto& [name, value] : floor)
        Print("floor_" + name, value);
    const Figures app = MeasureInChild("app");
    for (const auto& [name, value] : app)
        Print(name, value);
    Print("first_frame_ratio", app.at("first_frame_ms") / floor.at("first_frame_ms"));

    const std::filesystem::path data = Files::MakeTemporaryDirectory();
    MeasureInChild("ready", data.string());
    const double ready = MeasureInChild("ready", data.string()).at("lobby_ready_ms");
    std::filesystem::remove_all(data);
    Print("lobby_ready_ms", ready);
    Print("lobby_ready_ratio", ready / floor.at("first_frame_ms"));

    for (const char* scene : {"lobby", "spin", "bingo"})
        Print(fmt::format("frame_ratio_{}", scene), app.at(fmt::format("frame_ms_{}", scene)) / floor.at("frame_ms"));
    Print("memory_ratio", app.at("memory_mb") / floor.at("memory_mb"));
    for (const auto& [name, value] : MeasureInChild("game"))
        Print(name, value);
    for (const auto& [name, value] : MeasureInChild("growth"))
        Print(name, value);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
