/*
 * Drives the whole app in steps, as a player's actions. The constructor prepares the data folder,
 * the clock and the App; an action then asks Eyes where its target is, sends events through Hands
 * and runs frames, in which the app reacts. Frames also collects reported faults, so a fault
 * surfaces in the action that was running. Waiting is counted in Time::RealElapsed(), and a step
 * that cannot be done ends in Fail, which throws.
 */
#include "tools/pilot/Pilot.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/Diagnostics.h"
#include "engine/Loop.h"
#include "engine/world/Application.h"
#include "engine/world/Clock.h"
#include "engine/world/Time.h"
#include "platform/standins/StandIn.h"
#include "tools/pilot/Eyes.h"
#include "tools/pilot/Hands.h"
#include "tutorials/Tutorials.h"

#include <random>

#include <fmt/format.h>

namespace {

/// A Monday noon in New York, where the virtual device stands.
const DateTime firstVirtualStart(2027, 3, 1, 17);
constexpr double tapPatienceSeconds = 1;
constexpr double deadEndSeconds = 120;
constexpr int monkeyReportEvery = 500;

/// The virtual clock is kept with the data, so that it does not run backwards across a restart.
std::filesystem::path ClockFile(const Pilot::Options& options) {
    return options.dataDirectory / "virtual-clock.txt";
}

Host::Options HostOptions(const Pilot::Options& options) {
    Host::Options host{.headless = !options.shown,
                       .width = options.width,
                       .height = options.height,
                       .dataDirectory = options.dataDirectory};
    if (options.configuration) return host;
    host.seed = options.seed;
    // A shown window gets no virtual start. Otherwise the time that KeepClock saved is taken up,
    // or the fixed start when there is none that parses.
    if (!options.shown)
        host.virtualStart = DateTime::Parse(Files::Read(ClockFile(options)).value_or("")).value_or(firstVirtualStart);
    return host;
}

} // namespace

// Leaves tutorialsSeen empty when the option is absent, so that the constructor can decide by
// player; an empty data path makes it create a temporary folder.
Pilot::Options Pilot::Options::From(const CommandLine& commandLine, std::string defaultPlayer) {
    Options options{.dataDirectory = commandLine.Option("data").value_or(""),
                    .player = commandLine.Option("player").value_or(defaultPlayer),
                    .configuration = commandLine.Option("config")};
    if (options.player != "new" && options.player != "veteran") commandLine.Refuse("The player is new or veteran.");
    if (const auto tutorials = commandLine.Option("tutorials")) {
        if (*tutorials != "seen" && *tutorials != "unseen") commandLine.Refuse("The tutorials are seen or unseen.");
        options.tutorialsSeen = *tutorials == "seen";
    }

    const std::string build = commandLine.Option("build").value_or("release");
    if (build != "release" && build != "development") commandLine.Refuse("The build is release or development.");
    options.development = build == "development";

    const auto seed = Text::Parse<uint64_t>(commandLine.Option("seed").value_or("1"));
    if (!seed) commandLine.Refuse("The seed is a whole number.");
    options.seed = *seed;

    const auto size = Text::Split(commandLine.Option("size").value_or("1280x720"), "x");
    // Text that is no number becomes 0 and is refused below. The count of parts matters too: "800"
    // alone would otherwise read as 800 by 800, front and back being the same part.
    options.width = Text::Parse<int>(size.front()).value_or(0);
    options.height = Text::Parse<int>(size.back()).value_or(0);
    if (size.size() != 2 || options.width <= 0 || options.height <= 0) commandLine.Refuse("A size is like 1280x720.");
    return options;
}

// Whether the folder is the pilot's own has to be settled before the body fills in its path;
// m_options is declared first and is thus ready for the test.
Pilot::Pilot(Options options) : m_options(std::move(options)), m_ownsDataDirectory(m_options.dataDirectory.empty()) {
    if (m_ownsDataDirectory) m_options.dataDirectory = Files::MakeTemporaryDirectory();
    Json configuration = ParseJson(
        Files::Read(m_options.configuration.value_or(Application::AssetDirectory() / "sandbox/configuration.json"))
            .value_or(""));
    if (m_options.development && configuration.is_object()) configuration["development"] = true;
    m_app = std::make_unique<App>(HostOptions(m_options), configuration, PlatformKind::Isolated);
    if (Clock::IsVirtual()) Clock::SetLocalZone(Clock::easternZone);
    if (m_options.tutorialsSeen.value_or(m_options.player == "veteran")) Tutorials::MarkAllDone();
    if (!m_options.configuration) StartSandbox();
}

Pilot::~Pilot() {
    // Order matters: the clock is saved while the app still exists, and the app goes before its
    // folder is deleted. The error code keeps a failed removal from throwing out of the
    // destructor.
    KeepClock();
    m_app.reset();
    std::error_code ignored;
    if (m_ownsDataDirectory) std::filesystem::remove_all(m_options.dataDirectory, ignored);
}

void Pilot::KeepClock() const {
    if (Clock::IsVirtual()) std::ignore = Files::Replace(ClockFile(m_options), Clock::UtcNow().ToIso8601());
}

void Pilot::Launch() {
    m_app->Launch();
    Frames(1);
}

void Pilot::LaunchAndLoad() {
    Launch();
    // Waiting for the overlay to appear comes first: before that, UntilGone would be content at
    // once and the steps after it would run too early.
    Until("LoadingOverlay");
    UntilGone("LoadingOverlay");
    UntilGone("SplashController");
}

// Tries again after each frame for up to a second, whatever the obstacle, since a cover may go
// away or a control may settle. Fail does not return, so the point is there at the end.
Vector2 Pilot::Aim(const std::string& target) {
    const double deadline = Time::RealElapsed() + tapPatienceSeconds;
    Eyes::Aim aim = Eyes::AimAt(target);
    while (!aim.point && Time::RealElapsed() < deadline) {
        Frames(1);
        aim = Eyes::AimAt(target);
    }
    if (!aim.point) Fail("\"" + target + "\" " + aim.obstacle + ".");
    return *aim.point;
}

// The release goes to the spot aimed at, even if the control has moved during the hold. The
// closing frame lets the app react, so a fault from the tap surfaces here.
void Pilot::Press(const std::string& target, double seconds) {
    const Vector2 point = Aim(target);
    Hands::Press(point);
    Wait(seconds);
    Hands::Release(point);
    Frames(1);
}

void Pilot::Reveal(const std::string& target) {
    Aim(target);
    Frames(1);
}

void Pilot::Tap(const std::string& target) {
    Press(target, 0);
}

bool Pilot::TryTap(const std::string& target) {
    // One that has only just come into view is there to be tapped, as a player would a moment later.
    const double deadline = Time::RealElapsed() + tapPatienceSeconds;
    Eyes::Aim aim = Eyes::AimAt(target);
    // Waits while the target is settling and for no other obstacle. Tap then aims once more, with
    // no frame in between.
    while (!aim.point && aim.settling && Time::RealElapsed() < deadline) {
        Frames(1);
        aim = Eyes::AimAt(target);
    }
    if (aim.point) Tap(target);
    return aim.point.has_value();
}

void Pilot::Hold(const std::string& target, double seconds) {
    Press(target, seconds);
}

void Pilot::TapLate(const std::string& target, double seconds) {
    const Vector2 point = Aim(target);
    Wait(seconds);
    Hands::Press(point);
    Hands::Release(point);
    Frames(1);
}

void Pilot::Swipe(const std::string& target, Vector2 distance) {
    constexpr int steps = 12;
    const Vector2 start = Aim(target);
    Hands::Press(start);
    // Twelve moves 1/60 s apart: a distance of (0, -240) goes by 20 pixels a step, and the last
    // move lands on the release point.
    for (int step = 1; step <= steps; ++step) {
        Wait(0.2 / steps);
        Hands::Move(start + distance * (static_cast<float>(step) / steps));
    }
    // Still before letting go, so that the list stays where it was dragged instead of flying on.
    Wait(0.3);
    Hands::Release(start + distance);
    Frames(1);
}

void Pilot::Type(const std::string& text) {
    if (!Hands::Type(text)) Fail("There is no text field to type in.");
    Frames(1);
}

void Pilot::Back() {
    Hands::PressBack();
    Frames(1);
}

void Pilot::Link(const std::string& url) {
    Application::DeliverLink(url);
    Frames(1);
}

void Pilot::SetFocus(bool hasFocus) {
    Application::SetFocus(hasFocus);
    Frames(1);
}

void Pilot::Monkey(int actions) {
    // The frame count joins the seed, so a replay has to reach this point after the same number of
    // frames. A draw added or removed below changes what a seed plays from there on.
    std::mt19937_64 chance(m_options.seed + Time::FrameCount());
    int action = 0;
    try {
        for (; action < actions && !Application::IsQuitting(); ++action) {
            // A long run under the sanitizers takes a while: say how far it has come.
            if (action > 0 && action % monkeyReportEvery == 0) fmt::print(stderr, "monkey: {} actions\n", action);
            std::vector<Eyes::Control> controls;
            // The condition fills `controls` itself, so the list is not empty afterwards and the
            // modulo below cannot divide by zero.
            Until("a way on", [&] { return !(controls = Eyes::Controls()).empty(); }, deadEndSeconds);

            // One roll in twenty is Back, one a pause of two seconds, the other eighteen a tap.
            const uint64_t roll = chance() % 20;
            if (roll == 0) {
                Back();
            } else if (roll == 1) {
                Wait(2);
            } else {
                const Vector2 point = controls[chance() % controls.size()].point;
                Hands::Press(point);
                Hands::Release(point);
            }
            Frames(1 + static_cast<int>(chance() % 20));
        }
    } catch (const Failure& failure) {
        // The same seed with `monkey` of this count repeats the fault at its last action.
        throw Failure("At action " + std::to_string(action + 1) + ": " + failure.what());
    }
}

void Pilot::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        GetHost().Step();
        if (const auto faults = Diagnostics::TakeFaults(); !faults.empty()) Fail(Text::Join(faults, "\n"));
    }
}

void Pilot::Wait(double seconds) {
    for (const double end = Time::RealElapsed() + seconds; !Time::HasReached(Time::RealElapsed(), end);)
        Frames(1);
}

void Pilot::Until(const std::string& screenOrText) {
    Until("\"" + screenOrText + "\"", [&] { return Sees(screenOrText); });
}

void Pilot::UntilGone(const std::string& screenOrText) {
    Until("\"" + screenOrText + "\" to go", [&] { return !Sees(screenOrText); });
}

void Pilot::Until(const std::string& description, const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time and one met just at the deadline still passes.
    for (const double deadline = Time::RealElapsed() + mostSeconds; !condition(); Frames(1))
        if (Time::RealElapsed() > deadline) Fail("Waited in vain for " + description + ".");
}

bool Pilot::Sees(const std::string& screenOrText) const {
    const auto isIt = [&](Component* component) {
        return component->ClassName() == screenOrText && component->IsActive();
    };
    // A class name has to match whole, a text in part: "Loading" misses the class LoadingOverlay
    // but finds a label "Loading...".
    return std::ranges::any_of(Loop::Components(), isIt) ||
           std::ranges::any_of(Texts(), [&](const std::string& text) { return Text::Contains(text, screenOrText); });
}

std::vector<std::string> Pilot::Screens() const {
    return Eyes::Screens();
}

std::vector<std::string> Pilot::Texts() const {
    return Eyes::Texts();
}

std::vector<std::string> Pilot::Texts(const std::string& target) const {
    return Eyes::TextsOf(target);
}

std::vector<std::string> Pilot::Controls() const {
    std::vector<std::string> names;
    for (const Eyes::Control& control : Eyes::Controls())
        names.push_back(Eyes::Describe(control.node));
    return names;
}

std::vector<std::string> Pilot::Events() const {
    std::vector<std::string> lines;
    for (const StandIn::Call& call : StandIn::Calls())
        lines.push_back(call.service + " " + call.name + " " + JsonText(call.details));
    return lines;
}

void Pilot::Shot(const std::filesystem::path& file) {
    if (!Files::Replace(std::filesystem::absolute(file), Eyes::Screenshot()))
        Fail(file.string() + " cannot be written.");
}

void Pilot::Stage(const Json& orders) {
    if (!orders.is_object()) Fail("Staging takes a JSON object.");
    for (const auto& [name, order] : orders.items()) {
        if (name == "clock") {
            Clock::Skip(TimeSpan::FromMinutes(FromJson<double>(Member(order, "skipMinutes"))));
            if (order.contains("zone")) Clock::SetLocalZone(FromJson<std::string>(order["zone"]));
        } else if (name == "sandbox") {
            StageSandbox(order);
        } else if (StandIn* standIn = StandIn::Named(name)) {
            standIn->Stage(order);
        } else {
            Fail("There is no \"" + name + "\" to stage.");
        }
    }
}

void Pilot::Fail(const std::string& reason) const {
    // Describes the screen at the moment of the throw. Eyes::Controls hit-tests without scrolling,
    // so the report does not move what it describes.
    throw Failure(reason + "\n  screens: " + Text::Join(Screens(), ", ") + "\n  texts: " + Text::Join(Texts(), " | ") +
                  "\n  controls: " + Text::Join(Controls(), ", "));
}
