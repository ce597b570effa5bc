#pragma once

#include "app/App.h"
#include "core/CommandLine.h"
#include "engine/Node.h"

#include <stdexcept>

namespace sandbox {
class Sandbox;
}

/// Plays the whole app as a player would. The pilot program, the gallery, the benchmark and the tests all use it.
/// A step that cannot be done, or that meets a fault, throws `Pilot::Failure` with what was on screen.
class Pilot {
public:
    struct Options {
        /// By default a fresh one, removed afterwards. Give the same one twice to restart the app.
        std::filesystem::path dataDirectory;
        /// "new", or "veteran": rich, of a high level, with the tutorials done.
        std::string player = "veteran";
        /// The device has been through every tutorial; by default a veteran's has.
        std::optional<bool> tutorialsSeen;
        uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        /// Real sockets and real time, in place of the in-process sandbox and the virtual clock.
        std::optional<std::filesystem::path> configuration;
        /// The configuration is a development build's.
        bool development = false;
        /// A window on the display, in real time.
        bool shown = false;

        /// From --data, --player, --tutorials, --seed, --size, --config and --build.
        static Options From(const CommandLine& commandLine, std::string defaultPlayer);
    };

    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Starts the engine and the services, with no scene yet.
    explicit Pilot(Options options);
    ~Pilot();

    /// Starts the app at its splash.
    void Launch();
    /// Launches, and runs until the loading screen has gone.
    void LaunchAndLoad();
    /// Writes the virtual clock into the data folder, for an app that starts over it while this one waits, as after a
    /// kill: all else the app keeps as it goes. The destructor does it too.
    void KeepClock() const;

    /// One line of a script.
    void Run(const std::string& line);

    // What a player does.

    /// The control with that caption or label, or "Class.field", "Class.field[2]", "Class" or "Class[2]".
    /// Scrolls it into view, and allows a second for it to become tappable.
    void Tap(const std::string& target);
    /// Scrolls it into view, as a swipe would, and taps nothing; fails as `Tap` does.
    void Reveal(const std::string& target);
    /// With no patience: false when it is not shown, or is covered or disabled, in this very frame. One that has only
    /// just come into view is given the moment it takes to settle.
    bool TryTap(const std::string& target);
    /// Presses, and lets go after that many seconds.
    void Hold(const std::string& target, double seconds);
    /// Aims as `Tap` does, and the finger comes down on that spot that many seconds later, on whatever is there by
    /// then: a tap on its way as the screen changes.
    void TapLate(const std::string& target, double seconds);
    /// Presses, drags by that many window pixels, right and down, over a fifth of a second, holds still, and lets go.
    void Swipe(const std::string& target, Vector2 distance);
    /// Into the text field that has the keyboard, or else the first in view. "\n" is the Enter key.
    void Type(const std::string& text);
    void Back();
    void Link(const std::string& url);
    void SetFocus(bool hasFocus);
    void Monkey(int actions);

    // Time.

    void Frames(int count);
    void Wait(double seconds);
    /// Until `Sees(screenOrText)`.
    void Until(const std::string& screenOrText);
    void UntilGone(const std::string& screenOrText);
    void Until(const std::string& description, const std::function<bool()>& condition, double mostSeconds = 60);

    // What there is to see.

    /// A component of that class is shown, or a visible text contains this.
    bool Sees(const std::string& screenOrText) const;
    /// Bottom first.
    std::vector<std::string> Screens() const;
    std::vector<std::string> Texts() const;
    /// Only those of what a target names, as `Tap` reads it: "TopBarHUD.m_coinsText".
    std::vector<std::string> Texts(const std::string& target) const;
    std::vector<std::string> Controls() const;
    /// What the sandbox was sent: "POST player {...} -> 200".
    std::vector<std::string> Requests() const;
    /// The calls that the stand-ins received: "marketing event {...}".
    std::vector<std::string> Events() const;
    void Shot(const std::filesystem::path& file);

    /// Each member names what it stages: a stand-in, "sandbox", or "clock" ({"skipMinutes": 90, "zone": "Asia/Tokyo"}).
    void Stage(const Json& orders);
    void Stage(const char* orders) { Stage(Json::parse(orders)); }

    /// The sandbox in this process. There is none with a configuration file.
    sandbox::Sandbox& Backend() const;
    Host& GetHost() { return m_app->GetHost(); }
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    Vector2 Aim(const std::string& target);
    void Press(const std::string& target, double seconds);
    void StartSandbox();
    void StageSandbox(const Json& orders);

    Options m_options;
    bool m_ownsDataDirectory;
    std::shared_ptr<sandbox::Sandbox> m_sandbox;
    std::unique_ptr<App> m_app;
};
