#include "core/Files.h"
#include "tests/support/SandboxProcess.h"

#include <chrono>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

/// The game itself, with no window, over a data folder of its own.
class Game {
public:
    Game(const std::filesystem::path& configuration, const std::string& link)
        : m_directory(Files::MakeTemporaryDirectory()) {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivana").string();
        const std::string data = m_directory.string();
        const std::string config = configuration.string();
        // A device that has had the welcome, which would hold the link until its end.
        std::ignore = Files::Replace(m_directory / "preferences.json", R"({"mainlobby_tutorial": 1})");
        m_process = fork();
        if (m_process < 0) throw std::runtime_error("No process could be made.");
        if (m_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(program.c_str(), program.c_str(), "--config", config.c_str(), "--data", data.c_str(), link.c_str(),
                  nullptr);
            _exit(127);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
        std::filesystem::remove_all(m_directory);
    }

    /// What it has stored, once it says so, within real seconds.
    bool Stores(const std::string& text, int seconds) const {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            if (Files::Read(m_directory / "preferences.json").value_or("").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    std::filesystem::path m_directory;
    int m_process = 0;
};

TEST(CommandLineJourney, TheGameFollowsTheLinkThatItIsStartedWith) {
    const SandboxProcess server;
    const Game game(server.Configuration(), "brivanacasino://?action=openbingo");
    // The bingo tab's mode, which only the link leads to.
    EXPECT_TRUE(game.Stores(R"("GameMode": 19)", 60));
}

} // namespace
