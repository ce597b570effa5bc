// Prints "name value" lines. Each scene is measured in a process of its own, against an empty window as the floor.

#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "core/Files.h"
#include "core/Model.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/items/Checkable.h"
#include "engine/quick/items/PaintedItem.h"
#include "engine/world/Scenes.h"
#include "engine/world/Time.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "slots/engine/SlotsGameController.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/Eyes.h"
#include "tools/pilot/Hands.h"
#include "tools/pilot/SlotsPlay.h"

#include <chrono>
#include <fstream>
#include <numeric>

#include <QQmlComponent>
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
    SlotsPlay::EnterFromLobby(pilot, Theme::SushiRoll);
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

/// A returning player: from launch until the lobby can be tapped and is wholly drawn, over a data folder that a first
/// launch has filled.
Figures MeasureLobbyReady(const std::filesystem::path& data) {
    Pilot pilot({.dataDirectory = data, .shown = true});
    pilot.Launch();
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Until("a tappable lobby", [&] { return !pilot.Controls().empty() && !PaintedItem::IsPainting(); });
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

/// The order from which a screen is a popup over the scene, rather than part of it.
int PopupOrder() {
    static const int order = [] {
        QQmlComponent layers(&Surface::Qml());
        layers.setData("import QtQml\nimport Brivana\nQtObject { readonly property int order: Layers.popup }", {});
        const std::unique_ptr<QObject> read(layers.create());
        if (!read) throw std::runtime_error(layers.errorString().toStdString());
        return read->property("order").toInt();
    }();
    return order;
}

std::optional<int> OrderOf(QQuickItem* item) {
    const QVariant order = item->property("sortingOrder");
    return order.isValid() ? std::optional(order.toInt()) : std::nullopt;
}

/// The screen that an item is on: the nearest one above it with a sorting order.
QQuickItem* ScreenOf(QQuickItem* item) {
    while (item && !OrderOf(item))
        item = item->parentItem();
    return item;
}

/// The top bar's buttons open screens of their own, and answer nothing.
bool IsPopup(QQuickItem* screen) {
    return screen && OrderOf(screen) >= PopupOrder() && !NodeOf(screen).GetComponent<TopBarHUD>();
}

/// Whether one is shown at or under `item`. An item of that order that belongs to no class is none.
bool PopupShown(QQuickItem* item) {
    if (!item->isVisible()) return false;
    if (IsPopup(item) && !NodeOf(item).Components(false).empty()) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children, PopupShown);
}

/// Whether a popup is shown, and taps its answer if it has one. A popup with none, such as a loading screen, goes by
/// itself. A tab or a switch answers nothing: it only changes what its screen shows.
bool AnswerPopup(Pilot& pilot) {
    if (!PopupShown(&Surface::World())) return false;
    const std::vector<Eyes::Control> controls = Eyes::Controls();
    for (const char* answer : answers)
        for (const Eyes::Control& control : controls) {
            QQuickItem* item = ItemOf(control.node);
            if (IsPopup(ScreenOf(item)) && !qobject_cast<Checkable*>(item) &&
                Text::ToUpper(Eyes::Describe(control.node)).ends_with(fmt::format(" \"{}\"", answer))) {
                Hands::Press(control.point);
                Hands::Release(control.point);
                pilot.Frames(1);
                return true;
            }
        }
    return true;
}

constexpr auto spinButton = "SlotsHUD.m_spinButton";

/// Memory does not depend on the pace, so game time runs eight times as fast.
constexpr float pace = 8;

/// An ad stops game time while it is up, and sets the usual pace of 1 when it closes. At that pace a bonus game or a
/// run of free spins outlasts the patience, and is counted as a stall.
void KeepPace() {
    if (Time::Scale() == 1) Time::SetScale(pace);
}

/// Runs until `done`, with every popup answered on the way.
void Attend(Pilot& pilot, const std::string& description, const std::function<bool()>& done) {
    pilot.Until(description, [&] {
        KeepPace();
        return !AnswerPopup(pilot) && done();
    });
}

/// Seconds in which a spin, or the next spin of its run, must come to an end.
constexpr double spinPatience = 20;

/// Runs until the spin, with any free spins that it won, has ended and nothing has come up for a second. Each free
/// spin of the run starts the patience again, as a long run is no stall.
void FinishSpin(Pilot& pilot) {
    int quietFrames = 0;
    const auto player = PlayerDataManager::Instance();
    while (true) {
        const int spins = player->SlotsSpinCount();
        try {
            pilot.Until(
                "the spin's end, with every popup answered",
                [&] {
                    KeepPace();
                    const bool answered = AnswerPopup(pilot);
                    quietFrames = answered || SlotsGameController::Instance()->IsSpinning() ? 0 : quietFrames + 1;
                    return quietFrames >= 60;
                },
                spinPatience);
            return;
        } catch (const Pilot::Failure&) {
            if (spins == player->SlotsSpinCount()) throw;
        }
    }
}

/// As the settings' button does, back to the lobby, answering whatever comes up on the way there.
void Reload(Pilot& pilot) {
    Scenes::Load("Casino");
    pilot.Until("LoadingOverlay");
    Attend(pilot, "the lobby", [&] { return pilot.Sees("MainLobbyOverlay"); });
}

/// As `SlotsPlay::Enter`, but with an ad or a popup on the way answered rather than waited for.
void Enter(Pilot& pilot, const Theme& theme) {
    if (SlotsGameController::IsLoaded()) {
        TopBarHUD::Instance()->OnClickBack(true);
        Attend(pilot, "the lobby", [] { return !SlotsGameController::IsLoaded(); });
    }
    SlotsPlay::Open(pilot, theme);
    Attend(pilot, "the machine", [] { return SlotsGameController::IsLoaded(); });
}

/// Resident memory after a warm-up, and its growth over 2,000 spins on 100 machines and 20 reloads.
Figures MeasureGrowth() {
    Pilot pilot({});
    // Of a level that has every machine open.
    pilot.Stage(R"({"sandbox": {"player": {"level": 150}}})");
    pilot.LaunchAndLoad();
    Time::SetScale(pace);
    const std::vector<Theme> themes = SlotsPlay::OpenMachines();
    int machine = 0, stalls = 0;
    const auto play = [&](int machines, int spinsEach, int machinesBetweenReloads) {
        for (int visit = 1; visit <= machines; ++visit) {
            const Theme& theme = themes[machine++ % themes.size()];
            Enter(pilot, theme);
            pilot.Wait(1);
            for (int spin = 0; spin < spinsEach; ++spin) {
                try {
                    Attend(pilot, "the spin button", [&] { return pilot.TryTap(spinButton); });
                    FinishSpin(pilot);
                } catch (const Pilot::Failure& failure) {
                    // A machine that stays held is reported, and left by a reload, so that the count goes on.
                    const auto controller = SlotsGameController::Instance();
                    fmt::print(stderr, "{} on its spin {}, held: {}, free spins left: {}. {}\n", theme.Name(), spin + 1,
                               controller->IsInBonusOverlay(), controller->FreeSpinCounter(), failure.what());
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
