#pragma once

// The sweep of spoilt replies: each file lists the routes of a topic, and every route meets every fault.

#include "backend/models/LevelUpModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Encoding.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/Widgets.h"
#include "meta/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/players/Levels.h"
#include "shell/assets/SpriteStorage.h"
#include "tests/support/AppTest.h"
#include "tests/support/PilotProcess.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace replyfaults {

enum Traits { none = 0, pays = 1, newcomer = 2 };

/// A call, and how a player comes to it.
struct Route {
    const char* name;
    /// Part of "METHOD address". "{player}" stands for the signed-in player's id, known once `before` has run.
    const char* call;
    /// Before the fault is staged; none when the fault holds from launch.
    std::function<void(Pilot&)> before;
    /// What makes the call.
    std::function<void(Pilot&)> make;
    /// `pays`: it moves money, so a spoilt reply must not pay twice. `newcomer`: as a player who has just signed up.
    int traits = none;
    /// Once the fault has cleared: until the app has come to where the player goes on, when that takes longer than
    /// a player would idle.
    std::function<void(Pilot&)> settle = {};
};

/// What the wallet must be once the fault has cleared and the player has gone on.
enum class Wallet {
    /// The call never took effect, or its reply came whole: the backend's.
    Equal,
    /// The backend did the work but its reply was spoilt, so the app cannot know what it did and may lag behind or
    /// hand back a stake; but it never credits more than the backend granted.
    NoExtra,
    /// The reply's own figures were moved.
    Unchecked,
};

struct Spoilt {
    const char* name;
    const char* fault;
    Wallet wallet;
};

using Case = std::tuple<Route, Spoilt>;

inline void PrintTo(const Route& route, std::ostream* out) {
    *out << route.call;
}

inline void PrintTo(const Spoilt& spoilt, std::ostream* out) {
    *out << spoilt.fault;
}

inline const Spoilt spoilts[] = {
    {"Dropped", R"({"drop": true, "times": -1})", Wallet::Equal},
    {"Late", R"({"delay": 6})", Wallet::Equal},
    {"Stalled", R"({"stall": true})", Wallet::Equal},
    {"Html502", R"({"status": 502, "body": "<html><body><h1>502 Bad Gateway</h1></body></html>", "times": -1})",
     Wallet::Equal},
    {"StatusAlone", R"({"body": {"status": true}, "applied": true, "times": -1})", Wallet::NoExtra},
    {"MemberRemoved", R"({"mangle": "remove", "times": -1})", Wallet::NoExtra},
    {"WrongType", R"({"mangle": "retype", "times": -1})", Wallet::NoExtra},
    {"IndexOutOfRange", R"({"mangle": "reindex", "times": -1})", Wallet::Unchecked},
};

inline std::string Addressed(const char* call) {
    if (!Text::Contains(call, "{player}")) return call;
    return Text::Replace(call, "{player}", Encoding::EscapeUrl(PlayerDataManager::Instance()->PlayerId()));
}

inline void Lobby(Pilot& pilot) {
    pilot.LaunchAndLoad();
    pilot.Wait(0.5);
}

inline void WhenSeen(Pilot& pilot, const char* caption) {
    pilot.Until(caption);
    pilot.Tap(caption);
}

inline void Video(Pilot& pilot) {
    WhenSeen(pilot, "FINISH VIDEO");
}

/// Stages the sandbox, and then comes the way there.
inline std::function<void(Pilot&)> Staged(std::string orders, std::function<void(Pilot&)> then = Lobby) {
    return [=](Pilot& pilot) {
        pilot.Stage({{"sandbox", Json::parse(orders)}});
        then(pilot);
    };
}

inline void Inbox(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("TopBarHUD.giftsButton");
    pilot.Until("BatchReceiveGifts");
    pilot.UntilGone("LoadingIndicatorOverlay");
}

/// On that tab of the shop, opened from the lobby.
inline std::function<void(Pilot&)> Shop(const char* tab) {
    return [=](Pilot& pilot) {
        Lobby(pilot);
        pilot.Tap("TopBarHUD.shopButton");
        pilot.Tap(std::string("ShopOverlay.") + tab);
    };
}

/// Sets remote settings, and then comes the way there.
inline std::function<void(Pilot&)> Configured(std::string settings, std::function<void(Pilot&)> then = Lobby) {
    return [=](Pilot& pilot) {
        pilot.Stage({{"marketing", {{"settings", Json::parse(settings)}}}});
        then(pilot);
    };
}

inline std::function<void(Pilot&)> Machine(const char* settings = "{}") {
    return Configured(settings, [](Pilot& pilot) {
        Lobby(pilot);
        SlotsPlay::Enter(pilot, Theme::SushiRoll);
    });
}

/// In the categories of the first machine, as a player who has its art.
inline void Selection(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("MainLobbyOverlay.slotsButton");
    const Theme theme = Theme::SushiRoll;
    if (!SpriteStorage::IsCached(theme.Chapter())) {
        pilot.Tap(theme.DisplayName());
        pilot.Until("the download", [theme] { return SpriteStorage::IsCached(theme.Chapter()); });
    }
    pilot.Tap(theme.DisplayName());
    pilot.Until("MachineSelectionOverlay");
}

/// Unlocks the first machine's second category, which the player's level has not reached.
inline void Unlock(Pilot& pilot) {
    pilot.Tap("MachineSelectionOverlay.m_catbutton[1]");
    pilot.Tap("MachineSelectionOverlay.m_catbutton[1]");
}

inline void TournamentCards(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    pilot.UntilGone("LoadingOverlay");
}

/// Into the second tournament of the cards, which takes a buy-in.
inline void BuyIn(Pilot& pilot) {
    Button(TournamentLobby::Exist()->activeTournaments.at(1)->GetNode().Get<Node>("joinButton")).Click();
    pilot.Until("enter this tournament");
    pilot.Tap("Yes");
}

/// In a round of the first bingo room, once four balls are out. `staging` is the sandbox's order "bingo".
inline void Bingo(Pilot& pilot, const char* staging) {
    Lobby(pilot);
    BingoPlay::Join(pilot, 1, staging);
    BingoPlay::UntilBall(pilot, 4);
}

/// The sandbox's order that puts the player one spin from the next level.
inline std::string NearALevel(int level = 31) {
    return fmt::format(R"({{"player": {{"level": {}, "exp": {}}}}})", level, sandbox::ExperienceToLeave(level) - 1);
}

/// A level-up's gift that came without its contents, which the player then claims.
inline void GiftOffered(Pilot& pilot) {
    Lobby(pilot);
    AWSResponseModels::MysteryGiftDataModel gift;
    gift.show = true;
    MysteryGiftUnlockPopupOverlay::Instance()->Open(gift);
    pilot.Until("TAP TO CLAIM");
}

/// Buys a briefcase on the shop's tab of them.
inline std::function<void(Pilot&)> Briefcase(const char* caption) {
    return [=](Pilot& pilot) {
        pilot.Tap(caption);
        pilot.Tap("GachaConfirmOverlay.buyButton");
    };
}

/// At the end of a bingo round whose only prize is cash, where the player is asked what to take for it.
inline void BingoWithCashOnly(Pilot& pilot) {
    Lobby(pilot);
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur1", "value": 1, "location": "B3"}]})");
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Stage({{"sandbox", {{"endBingo", true}}}});
    pilot.Until("ClaimCashPromptOverlay");
}

/// The bingo results show no prize.
inline void NoBingoPrize(Pilot& pilot) {
    EXPECT_THAT(Text::Join(pilot.Texts("BingoResultsController.rewards"), " | "),
                testing::Not(testing::ContainsRegex("[0-9]")));
}

inline void HotList(Pilot& pilot) {
    pilot.Tap("MainLobbyOverlay.slotsButton");
    pilot.Tap("MainLobbyOverlay.whatsHotButton");
}

/// What a player does next: takes what is offered and dismisses what was said, until nothing more asks. `eachSecond`
/// looks at the screen between the taps.
inline void GoOn(Pilot& pilot, const std::function<void()>& eachSecond = {}) {
    static constexpr std::array ways{"RewardOverlay.claimBtn",
                                     "LevelUpOverlay.m_collectBtn",
                                     "FreeSpinOverlay.m_claimBtn",
                                     "CONTINUE",
                                     "CLAIM",
                                     "Tap to continue",
                                     "GachaOverlay.collectButton",
                                     "PromptOverlay.okayButton",
                                     "OK",
                                     "OKAY",
                                     "No Thanks",
                                     "RELOAD",
                                     "SKIP"};
    const auto offered = [&](const std::string& way) {
        return std::ranges::any_of(pilot.Controls(), [&](const std::string& control) {
            return control.starts_with(way + " ") || control.ends_with(" \"" + way + "\"");
        });
    };
    for (int idle = 0, step = 0; idle < 8 && step < 60; ++step) {
        pilot.Wait(1);
        Call(eachSecond);
        const auto way = std::ranges::find_if(ways, offered);
        if (way != ways.end()) pilot.Tap(*way);
        idle = way != ways.end() || pilot.Sees("LoadingOverlay") ? 0 : idle + 1;
    }
}

inline std::string PlayerOf(const Case& params) {
    return std::get<0>(params).traits & newcomer ? "new" : "veteran";
}

class ReplyFaultsJourney : public AppTest, public testing::WithParamInterface<Case> {
protected:
    /// By default, over a data folder of its own.
    explicit ReplyFaultsJourney(std::filesystem::path data = {})
        : AppTest({.dataDirectory = std::move(data), .player = PlayerOf(GetParam())}) {}

    /// Coins, diamonds and tickets, in the app and in the backend.
    struct Balances {
        std::array<int64_t, 3> shown;
        std::array<int64_t, 3> backends;
    };

    static std::array<int64_t, 3> Held(const sandbox::Player& backend) {
        return {backend.coins, backend.diamonds, backend.tickets};
    }

    Balances Held() {
        const auto player = PlayerDataManager::Instance();
        const auto tickets = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
        return {{static_cast<int64_t>(player->Coins()), player->Diamonds(), tickets},
                Held(pilot.Backend().CurrentPlayer())};
    }

    void ExpectWallet(Wallet wallet, const Balances& before) {
        const Balances after = Held();
        for (size_t currency = 0; currency < after.shown.size(); ++currency) {
            const int64_t credited = after.shown[currency] - before.shown[currency];
            const int64_t granted = after.backends[currency] - before.backends[currency];
            if (wallet == Wallet::Equal) EXPECT_EQ(after.shown[currency], after.backends[currency]) << currency;
            if (wallet == Wallet::NoExtra) EXPECT_LE(credited, std::max<int64_t>(granted, 0)) << currency;
        }
    }

    /// A claim that is sent again names the same claim, so the backend replays it.
    void ExpectPaidOnce(const std::string& call) {
        std::set<std::string> paid;
        for (const sandbox::Exchange& exchange : pilot.Backend().Sent(call))
            if (exchange.status == 200 && exchange.reply.contains("data")) paid.insert(exchange.call);
        EXPECT_LE(paid.size(), 1u) << "paid again under another name";
    }
};

/// Every fault for each of these routes.
template <size_t count>
auto Cases(const Route (&routes)[count]) {
    return testing::Combine(testing::ValuesIn(routes), testing::ValuesIn(spoilts));
}

/// The backend did the work and the reply was lost: once, and each time but the last that the gateway sends it.
inline const Spoilt lostReplies[] = {
    {"AppliedLost", R"({"drop": true, "applied": true})", Wallet::Equal},
    {"AppliedLostFiveTimes", R"({"drop": true, "applied": true, "times": 5})", Wallet::Equal},
};

/// A lost reply for each of these routes that grants or charges.
template <size_t count>
auto LostReplyCases(const Route (&routes)[count]) {
    std::vector<Route> paying;
    std::ranges::copy_if(routes, std::back_inserter(paying), [](const Route& route) { return route.traits & pays; });
    return testing::Combine(testing::ValuesIn(paying), testing::ValuesIn(lostReplies));
}

/// The top bar's own counters of coins, diamonds and golden tickets, for the pilot's `texts`.
inline constexpr std::array counters{"TopBarHUD.m_coinsText", "TopBarHUD.m_diamondsText", "TopBarHUD.goldenTicketText"};

/// What those counters print last, one a line, for these coins, diamonds and tickets; the tickets may show their cap.
inline std::string CountersReading(const std::array<int64_t, 3>& held) {
    const auto& [coins, diamonds, tickets] = held;
    return fmt::format("(^|\n){}\n{}\n{}(/[0-9]+)?\n$", Grouped(coins), Grouped(diamonds), tickets);
}

inline std::string CountersShown(const Pilot& pilot) {
    std::string shown;
    for (const char* counter : counters)
        for (const std::string& text : pilot.Texts(counter))
            shown += text + "\n";
    return shown;
}

/// The app once more, in a process of its own, over the data folder of the one in this process.
struct AppToRestart {
    const PilotProcess restarted{"--player " + PlayerOf(testing::WithParamInterface<Case>::GetParam())};
};

/// The gateway sends a request again when its reply is lost, and the backend must take that for the same call.
class LostReplyJourney : private AppToRestart, public ReplyFaultsJourney {
protected:
    LostReplyJourney() : ReplyFaultsJourney(restarted.DataDirectory()) {}

    /// Starts the app again while the one in this process waits, as after a kill, and gives what it showed.
    std::string Restart(const std::string& script) const {
        pilot.KeepClock();
        return restarted.Run(script);
    }

    /// What the backend of the data folder holds, for none in this process has read what the restart did.
    std::array<int64_t, 3> HeldOnDisk() const {
        sandbox::Sandbox backend({.clock = [] { return DateTime(2027, 3, 1, 12); },
                                  .databaseFile = restarted.DataDirectory() / "sandbox/sandbox.db"});
        return Held(backend.CurrentPlayer());
    }

    /// What the app says when a call failed, which it must not say of one that was paid.
    bool SaysItFailed() const {
        static constexpr std::array failures{"went wrong", "try again", "at a later time", "already claimed"};
        return std::ranges::any_of(pilot.Texts(), [](const std::string& text) {
            return std::ranges::any_of(
                failures, [&](const char* failure) { return Text::Contains(Text::ToLower(text), failure); });
        });
    }

    /// How many times the backend did the work of the calls that contain `call`.
    int Acted(const std::string& call) const {
        return static_cast<int>(std::ranges::count_if(pilot.Backend().Sent(call), &sandbox::Exchange::acted));
    }
};

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

/// Whether `text` shows `reading` as a number of its own, not as a part of a longer one.
inline bool ShowsNumber(const std::string& text, const std::string& reading) {
    const auto isPartOfANumber = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == ',' || letter == '.';
    };
    for (size_t at = text.find(reading); at != std::string::npos; at = text.find(reading, at + 1)) {
        const size_t end = at + reading.size();
        if ((at == 0 || !isPartOfANumber(text[at - 1])) && (end == text.size() || !isPartOfANumber(text[end])))
            return true;
    }
    return false;
}

} // namespace replyfaults
