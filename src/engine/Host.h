#pragma once

#include "core/DateTime.h"

#include <filesystem>
#include <memory>

/// The window and the clock that drive the engine. A program makes one, before it touches anything else of the engine.
class Host {
public:
    struct Options {
        /// No window is shown, and no display is needed.
        bool headless = false;
        /// When set, time starts here and moves only with `Step`, a sixtieth of a second at a time.
        std::optional<DateTime> virtualStart;
        std::optional<uint64_t> seed;
        int width = 1280;
        int height = 720;
        /// By default the user's own application data folder.
        std::filesystem::path dataDirectory;
    };

    explicit Host(const Options& options);
    ~Host();

    /// Handles what the system has sent and runs one frame. In real time it first waits until that frame is due.
    void Step();
    /// Steps until the window is closed or the app quits.
    void Run();
    /// Runs the quit hooks and destroys every scene. The destructor does it too.
    void ShutDown();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
