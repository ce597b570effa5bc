#include "core/Files.h"
#include "core/Format.h"
#include "core/Text.h"
#include "sandbox/world/Database.h"
#include "tests/support/SandboxProcess.h"
#include "tools/pilot/BingoPlay.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gmock/gmock.h>

// The app and the sandbox, each killed with no warning at the moment that hurts most, and started again: the wallets
// must agree, and nothing be lost or given twice.

namespace {

using testing::HasSubstr;
using testing::Not;

/// brivana-pilot over real sockets, fed its script a few lines at a time, so that it can be killed at a known point.
class App {
public:
    App(const std::filesystem::path& data, const std::filesystem::path& configuration)
        : m_log(data / ("launch-" + std::to_string(++launches) + ".log")) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivana-pilot");
        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("No pipe could be made.");
        m_process = fork();
        if (m_process < 0) throw std::runtime_error("No process could be made.");
        if (m_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input[0], STDIN_FILENO);
            const int log = open(m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--config", configuration.c_str(),
                  "--player", "veteran", "--tutorials", "seen", nullptr);
            _exit(127);
        }
        close(input[0]);
        m_input = input[1];
        // An app that has ended fails the test by what it printed, not by the signal.
        signal(SIGPIPE, SIG_IGN);
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() {
        Kill();
        if (m_input >= 0) close(m_input);
    }

    void Send(const std::string& lines) const {
        const std::string text = lines + "\n";
        if (write(m_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("The app does not read its script:\n" + Output());
    }

    std::string Output() const { return Files::Read(m_log).value_or(""); }

    /// False once it has ended, by itself or at its first failed line.
    bool IsRunning() {
        int status = 0;
        if (m_process > 0 && waitpid(m_process, &status, WNOHANG) == m_process) m_process = 0;
        return m_process > 0;
    }

    void Kill() {
        if (m_process <= 0) return;
        kill(m_process, SIGKILL);
        waitpid(std::exchange(m_process, 0), nullptr, 0);
    }

    /// Ends the script, and gives whether each line succeeded.
    bool Finish() {
        close(std::exchange(m_input, -1));
        int status = 0;
        waitpid(std::exchange(m_process, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static inline int launches = 0;
    std::filesystem::path m_log;
    int m_process = 0;
    int m_input = -1;
};

/// Polls, since the thing waited for happens in another process; fails the test after a minute.
bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if (condition()) return true;
    return false;
}

/// What the sandbox has on its files for the one real player.
struct Ledger {
    /// More than one would mean that the app forgot who it was.
    int accounts = 0;
    int64_t coins = 0;
    size_t purchases = 0;
    /// Bingos called, and the coins paid for them.
    size_t bingos = 0;
    int64_t bingoPrizes = 0;
    /// What the hourly bingo tournament paid for those bingos' points, as the hour turned.
    int64_t tournamentPrizes = 0;

    static Ledger Read(const SandboxProcess& server) {
        sandbox::Database database(server.DatabaseFile());
        const auto bodies = [&](const char* kind) {
            std::vector<Json> all;
            for (const std::string& body : database.Run("SELECT body FROM documents WHERE kind = ?", {kind}))
                all.push_back(ParseJson(body));
            return all;
        };
        Ledger ledger;
        std::string id;
        for (const Json& player : bodies("player"))
            if (Member(player, "veteran") == true) {
                std::tie(id, ledger.coins) = std::pair(player["id"], player["coins"]);
                ++ledger.accounts;
            }
        for (const Json& purchases : bodies("purchases"))
            ledger.purchases += Member(purchases, "replies").size();
        for (const Json& round : bodies("bingoRound")) {
            if (round["entries"].contains(id)) ledger.bingos += round["entries"][id]["cardsWon"].size();
            for (const Json& winner : round["winners"])
                if (winner["playerId"] == id) ledger.bingoPrizes += Member(winner["prize"], "cur3").get<int64_t>();
        }
        for (const std::string& body :
             database.Run("SELECT body FROM documents WHERE kind = 'bingoRows' AND id = ?", {id})) {
            const Json history = ParseJson(body);
            for (const Json& row : Member(history, "bingoTournaments"))
                ledger.tournamentPrizes += row["prize"].value("cur3", int64_t{0});
        }
        return ledger;
    }
};

constexpr auto loaded = "until MainLobbyOverlay\ngone LoadingOverlay\nwait 1";
/// A first launch, which also downloads the machine. The daily bonus would fall due in a run that crosses midnight,
/// and pay coins that no ledger here counts.
constexpr auto firstLaunch = R"(stage {"sandbox": {"dailyWheel": {"paused": true}}}
until MainLobbyOverlay
gone LoadingOverlay
wait 1
tap SLOTS
wait 1
tap Witch Forest
wait 4)";

/// A lost spin on a machine that is open and idle.
constexpr auto atAMachine = R"(until MainLobbyOverlay
gone LoadingOverlay
wait 1
tap SLOTS
wait 1
tap Witch Forest
until STANDARD
tap STANDARD
until SlotsHUD
gone LoadingOverlay
wait 1
stage {"sandbox": {"spin": ["lose", "lose", "lose"]}})";

/// What the pilot's `freeze` leaves while it holds a write.
constexpr auto frozenPreferences = "preferences.json.frozen";

struct Moment {
    const char* name;
    /// Before it, with the app at ease.
    std::string setUp;
    /// Brings it about; the app is inside it when `isReached` holds.
    std::string lead;
    std::function<bool(const std::filesystem::path& data, const Ledger& before, const Ledger& now)> isReached;
    /// What the app does once a killed sandbox is back.
    std::string end;
    /// What the ledger shows of it in the end.
    std::function<bool(const Ledger& before, const Ledger& after)> hasHappened;
};

bool CoinsMoved(const std::filesystem::path&, const Ledger& before, const Ledger& now) {
    return now.coins != before.coins;
}

const Moment moments[] = {
    {"Spin", atAMachine,
     R"(stage {"sandbox": {"fault": {"route": "POST slots/", "stall": true, "applied": true}}}
tap SlotsHUD.m_spinButton
gone Good luck!)",
     CoinsMoved, "wait 1", [](const Ledger& before, const Ledger& after) { return after.coins < before.coins; }},
    {"Purchase", loaded,
     R"(stage {"sandbox": {"fault": {"route": "POST iap/", "stall": true, "applied": true}}}
tap TopBarHUD.shopButton
tap ShopOverlay.coinIAP[0]
until PAY
tap PAY
until YOUR PURCHASE:)",
     CoinsMoved, "tap AWESOME\ngone RewardOverlay\nwait 1",
     [](const Ledger& before, const Ledger& after) {
         return after.purchases == before.purchases + 1 && after.coins > before.coins;
     }},
    {"BingoRound",
     std::string(loaded) + R"(
stage {"sandbox": {"bingo": {"luckyCards": 1, "ballSeconds": 1, "countdownSeconds": 1, "rivalCalls": [], "hotSquares": []}}})" +
         BingoPlay::joinScript + R"(until BingoCard
wait 12)",
     R"(stage {"sandbox": {"fault": {"route": "POST bingo/", "stall": true, "applied": true}}}
tap BingoCell[2]
tap BingoCell[7]
tap BingoCell[17]
tap BingoCell[22]
tap BINGO!
until YOUR REWARDS)",
     [](const std::filesystem::path&, const Ledger&, const Ledger& now) { return now.bingos > 0; },
     "stage {\"sandbox\": {\"endBingo\": true}}\nuntil YOUR REWARDS\nwait 2",
     [](const Ledger&, const Ledger& after) { return after.bingoPrizes > 0; }},
    {"PreferencesWrite", atAMachine, "tap SlotsHUD.m_spinButton\nfreeze preferences.json\ngone Good luck!",
     [](const std::filesystem::path& data, const Ledger&, const Ledger&) {
         return std::filesystem::exists(data / frozenPreferences);
     },
     "wait 1", [](const Ledger& before, const Ledger& after) { return after.coins < before.coins; }},
};

enum class Victim { App, Sandbox };

struct Case {
    Victim victim;
    const Moment* moment;
};

class KillRestartJourney : public testing::TestWithParam<Case> {
protected:
    KillRestartJourney() : m_data(Files::MakeTemporaryDirectory()) {}
    ~KillRestartJourney() override {
        if (!HasFailure()) std::filesystem::remove_all(m_data);
    }

    App Start() const { return App(m_data, server.Configuration()); }

    /// A launch that runs `script` to its end, and gives what it printed.
    std::string Run(const std::string& script) const {
        App app = Start();
        app.Send(script);
        EXPECT_TRUE(app.Finish()) << app.Output();
        return app.Output();
    }

    SandboxProcess server;
    std::filesystem::path m_data;
};

TEST_P(KillRestartJourney, TheWalletsAgreeAndNothingIsLostOrGivenTwice) {
    const auto [victim, moment] = GetParam();
    Run(firstLaunch);
    App app = Start();
    app.Send(moment->setUp);
    const Ledger before = [&] {
        app.Send("screens");
        // The last screen that `screens` prints.
        const auto isThere = [&] { return Text::Contains(app.Output(), "\nTopBarHUD\n"); };
        EXPECT_TRUE(Eventually([&] { return isThere() || !app.IsRunning(); }) && isThere()) << app.Output();
        return Ledger::Read(server);
    }();
    app.Send(moment->lead);
    const auto isReached = [&] { return moment->isReached(m_data, before, Ledger::Read(server)); };
    ASSERT_TRUE(Eventually([&] { return isReached() || !app.IsRunning(); }) && isReached()) << app.Output();
    const Ledger reached = Ledger::Read(server);

    if (victim == Victim::App) {
        app.Kill();
        std::filesystem::remove(m_data / frozenPreferences);
    } else {
        server.Kill();
        server.Start();
        std::filesystem::remove(m_data / frozenPreferences);
        app.Send(moment->end);
        EXPECT_TRUE(app.Finish()) << app.Output();
    }
    // Whatever write was under way, the device still knows its player.
    EXPECT_TRUE(ParseJson(Files::Read(m_data / "preferences.json").value_or("")).contains("playerId"));

    // A round that is still on ends, and pays.
    const Ledger relaunched = Ledger::Read(server);
    const std::string restarted =
        Run("stage {\"sandbox\": {\"endBingo\": true}}\n" + std::string(loaded) + "\nwait 2\ntexts");
    const Ledger after = Ledger::Read(server);
    // A tournament that pays out after the app has signed in shows only with its next reply.
    const auto shown = [&](int64_t coins) { return HasSubstr("\n" + Grouped(coins) + "\n"); };
    EXPECT_THAT(restarted, testing::AnyOf(shown(after.coins),
                                          shown(after.coins - after.tournamentPrizes + relaunched.tournamentPrizes)))
        << "The sandbox has " << after.coins;
    EXPECT_EQ(after.accounts, 1);
    EXPECT_TRUE(moment->hasHappened(before, after)) << before.coins << " " << reached.coins << " " << after.coins;
    EXPECT_EQ(after.coins, reached.coins + after.bingoPrizes + after.tournamentPrizes - reached.tournamentPrizes);
    EXPECT_EQ(std::tuple(after.purchases, after.bingos), std::tuple(reached.purchases, reached.bingos));
    // Nor is the half of a killed write left lying about.
    for (const auto& entry : std::filesystem::directory_iterator(m_data))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".draft")));
    // The store has been told that the goods arrived.
    EXPECT_THAT(Files::Read(m_data / "simulated-store.json").value_or(""), Not(HasSubstr("SIM.")));
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Victim victim : {Victim::App, Victim::Sandbox})
        for (const Moment& moment : moments)
            cases.push_back({victim, &moment});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, KillRestartJourney, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.victim == Victim::App ? "App" : "Sandbox") + "KilledIn" +
                                    info.param.moment->name;
                         });

} // namespace
