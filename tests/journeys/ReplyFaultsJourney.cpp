#include "bingo/BingoDataManager.h"
#include "engine/Widgets.h"
#include "meta/home/DesignHomeManager.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "shell/assets/SpriteStorage.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace {

enum Traits { none = 0, pays = 1, newcomer = 2 };

/// A call, and how a player comes to it.
struct Route {
    const char* name;
    /// Part of "METHOD address".
    const char* call;
    /// Before the fault is staged; none when the fault holds from launch.
    std::function<void(Pilot&)> before;
    /// What makes the call.
    std::function<void(Pilot&)> make;
    /// `pays`: it moves money, so a spoilt reply must not pay twice. `newcomer`: as a player who has just signed up.
    int traits = none;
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

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.call;
}

void PrintTo(const Spoilt& spoilt, std::ostream* out) {
    *out << spoilt.fault;
}

const Spoilt spoilts[] = {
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

void Lobby(Pilot& pilot) {
    pilot.LaunchAndLoad();
    pilot.Wait(0.5);
}

void WhenSeen(Pilot& pilot, const char* caption) {
    pilot.Until(caption);
    pilot.Tap(caption);
}

void Video(Pilot& pilot) {
    WhenSeen(pilot, "FINISH VIDEO");
}

/// Stages the sandbox, and then comes the way there.
std::function<void(Pilot&)> Staged(const char* orders, std::function<void(Pilot&)> then = Lobby) {
    return [=](Pilot& pilot) {
        pilot.Stage({{"sandbox", Json::parse(orders)}});
        then(pilot);
    };
}

void Inbox(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("TopBarHUD.giftsButton");
    pilot.Until("BatchReceiveGifts");
    pilot.UntilGone("LoadingIndicatorOverlay");
}

std::function<void(Pilot&)> InboxTab(const char* tab, const char* row) {
    return [=](Pilot& pilot) {
        Inbox(pilot);
        pilot.Tap(tab);
        pilot.Until(row);
    };
}

std::function<void(Pilot&)> Shop(const char* tab) {
    return [=](Pilot& pilot) {
        Lobby(pilot);
        pilot.Tap("TopBarHUD.shopButton");
        pilot.Tap(std::string("ShopOverlay.") + tab);
    };
}

std::function<void(Pilot&)> Machine(const char* settings = "{}") {
    return [=](Pilot& pilot) {
        pilot.Stage({{"marketing", {{"settings", Json::parse(settings)}}}});
        Lobby(pilot);
        SlotsPlay::Enter(pilot, Theme::SushiRoll);
    };
}

void Selection(Pilot& pilot) {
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

/// Where each new list comes to be asked for again.
void StaleLobby(Pilot& pilot) {
    Lobby(pilot);
    pilot.Stage({{"clock", {{"skipMinutes", 16}}}});
}

void HotList(Pilot& pilot) {
    pilot.Tap("MainLobbyOverlay.slotsButton");
    pilot.Tap("MainLobbyOverlay.whatsHotButton");
}

void Entries(Pilot& pilot) {
    StaleLobby(pilot);
    pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
    pilot.Until("YOUR ENTRIES");
}

void Home(Pilot& pilot) {
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("DECORATE");
    pilot.UntilGone("LoadingIndicatorOverlay");
}

void FurnishedRoom(Pilot& pilot) {
    Lobby(pilot);
    Home(pilot);
    pilot.Tap("DECORATE");
    for (const FurnitureClass kind : {FurnitureClass::Clock, FurnitureClass::Lamp, FurnitureClass::Chair}) {
        pilot.Tap(EnumName(kind));
        pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, kind));
    }
}

/// What a player does next: takes what is offered and dismisses what was said, until nothing more asks.
void GoOn(Pilot& pilot) {
    static constexpr std::array ways{"RewardOverlay.claimBtn",
                                     "FreeSpinOverlay.m_claimBtn",
                                     "CONTINUE",
                                     "CLAIM",
                                     "Tap to continue",
                                     "GachaOverlay.collectButton",
                                     "PromptOverlay.okayButton",
                                     "OK",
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
        const auto way = std::ranges::find_if(ways, offered);
        if (way != ways.end()) pilot.Tap(*way);
        idle = way != ways.end() || pilot.Sees("LoadingOverlay") ? 0 : idle + 1;
    }
}

void Bingo(Pilot& pilot, const char* staging) {
    Lobby(pilot);
    BingoPlay::Join(pilot, 1, staging);
    BingoPlay::UntilBall(pilot, 4);
}

void TournamentCards(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    pilot.UntilGone("LoadingOverlay");
}

const Route routes[] = {
    {"SignIn", "POST player", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Login", "batch/login/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Badges", "batch/badges/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Friends", "player/friends/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"ServerTime", "util?param=servertime", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"News", "GET promocodes", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"FreeCoins", "FREE_COINS_LOBBY", Lobby, [](Pilot& pilot) { pilot.Tap("TopBarHUD.m_freeCoinsButton"); }, pays},
    {"SlotLoad", "GET slots?", Lobby, [](Pilot& pilot) { SlotsPlay::Open(pilot, Theme::Fairy); }},
    {"Spin", "POST slots/",
     [](Pilot& pilot) {
         Lobby(pilot);
         SlotsPlay::Enter(pilot, Theme::Fairy);
     },
     [](Pilot& pilot) { SlotsPlay::Spin(pilot); }, pays},
    {"BingoLists", "bingo/list/", Lobby, [](Pilot& pilot) { pilot.Tap("MainLobbyOverlay.bingoButton"); }},
    {"BingoDetails", "bingo/details/", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }, pays},
    {"Purchase", "POST iap/",
     [](Pilot& pilot) {
         Lobby(pilot);
         pilot.Tap("TopBarHUD.shopButton");
         pilot.Tap("ShopOverlay.m_defaultToggle");
     },
     [](Pilot& pilot) {
         pilot.Tap("ShopOverlay.coinIAP[1]");
         pilot.Until("PAY");
         pilot.Tap("PAY");
     },
     pays},
    {"TournamentLists", "tournaments/list/", Lobby, [](Pilot& pilot) { pilot.Tap("TOURNAMENTS"); }},
    {"TournamentDetails", "tournaments/details/", TournamentCards,
     [](Pilot&) {
         Button(TournamentLobby::Exist()->activeTournaments.at(0)->GetNode().Get<Node>("joinButton")).Click();
     }},
    {"TournamentBuyIn", "tournaments/buyin/", TournamentCards,
     [](Pilot& pilot) {
         Button(TournamentLobby::Exist()->activeTournaments.at(1)->GetNode().Get<Node>("joinButton")).Click();
         pilot.Until("enter this tournament");
         pilot.Tap("Yes");
     },
     pays},
    {"Identity", "POST identity/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"CallHome", "POST callhome", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Pictures", "GET public/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"NewcomerSignIn", "POST player", nullptr, [](Pilot& pilot) { pilot.Launch(); }, newcomer},
    {"NewcomerLogin", "batch/login/", nullptr, [](Pilot& pilot) { pilot.Launch(); }, newcomer},
    {"DailyWheel", "DAILY_BONUS", nullptr,
     Staged(R"({"dailyWheel": {"due": true}})", [](Pilot& pilot) { pilot.Launch(); }), pays},
    {"BatchActive", "batch/active/", StaleLobby, HotList},
    {"SlotCatalogue", "category=slots", StaleLobby, HotList},
    {"Bundle", "vek-casino/", Lobby,
     [](Pilot& pilot) {
         pilot.Tap("MainLobbyOverlay.slotsButton");
         pilot.Tap("Witch Forest");
     }},
    {"Unlock", "slots/unlock/", Staged(R"({"player": {"level": 2, "diamonds": 100000}})", Selection),
     [](Pilot& pilot) {
         pilot.Tap("MachineSelectionOverlay.m_catbutton[1]");
         pilot.Tap("MachineSelectionOverlay.m_catbutton[1]");
     },
     pays},
    {"PiggyBank", "/PIGGYBANK", Staged(R"({"piggyBank": {"percent": 100}})", Machine(R"({"PiggyBankAutoOpen": false,
        "PiggyBankUseRewarded": false, "PiggyBankDoublePromptEnable": false})")),
     [](Pilot& pilot) { pilot.Tap("Piggy bank"); }, pays},
    {"PiggyBankDoubled", "PIGGYBANK_DOUBLE",
     Staged(R"({"piggyBank": {"percent": 100}})", Machine(R"({"PiggyBankAutoOpen": false,
        "PiggyBankUseRewarded": false})")),
     [](Pilot& pilot) {
         pilot.Tap("Piggy bank");
         WhenSeen(pilot, "Watch Ad");
         Video(pilot);
     },
     pays},
    {"BigWinDoubled", "BIG_WIN_DOUBLE", Machine(),
     [](Pilot& pilot) {
         SlotsPlay::Spin(pilot, "bigWin");
         WhenSeen(pilot, "Watch Ad");
         Video(pilot);
     },
     pays},
    {"FreeCoinsDoubled", "LOBBY_COINS_DOUBLE", Lobby,
     [](Pilot& pilot) {
         pilot.Tap("TopBarHUD.m_freeCoinsButton");
         WhenSeen(pilot, "Watch Ad");
         Video(pilot);
     },
     pays},
    {"FreeCoinsSpeedUp", "LOBBY_COINS_SPEED_UP",
     [](Pilot& pilot) {
         Lobby(pilot);
         pilot.Tap("TopBarHUD.m_freeCoinsButton");
         WhenSeen(pilot, "No Thanks");
         pilot.Wait(61);
     },
     [](Pilot& pilot) {
         pilot.Tap("TopBarHUD.m_freeCoinsButton");
         Video(pilot);
     }},
    {"ShopVideo", "SHOP_COINS", Shop("m_freeCoinsToggle"),
     [](Pilot& pilot) {
         pilot.Tap("Watch a video");
         Video(pilot);
     },
     pays},
    {"GoldenTicket", "POST purchase/",
     Staged(R"({"player": {"diamonds": 1999, "tickets": 0}})", Shop("m_creditsToggle")),
     [](Pilot& pilot) { pilot.Tap("ShopOverlay.goldenTicketButton"); }, pays},
    {"PromoClaim", "POST promocodes/", Lobby,
     [](Pilot& pilot) { pilot.Link("brivanacasino://?action=promo&arg1=WELCOME"); }, pays},
    {"PromoDoubled", "PROMO_CODE_DOUBLE", Lobby,
     [](Pilot& pilot) {
         pilot.Link("brivanacasino://?action=promo&arg1=WELCOME");
         WhenSeen(pilot, "Watch Ad");
         Video(pilot);
     },
     pays},
    {"GiftLists", "gifts/list/", Lobby, Inbox},
    {"InboxList", "GET inbox/", Lobby, Inbox},
    {"GiftClaim", "POST gifts/claim/", Inbox, [](Pilot& pilot) { pilot.Tap("InboxItem"); }, pays},
    {"GiftsClaimAll", "gifts/claim/all", Inbox, [](Pilot& pilot) { pilot.Tap("CLAIM GIFTS"); }, pays},
    {"MarkAsRead", "POST inbox/", Inbox, [](Pilot& pilot) { pilot.Tap("MARK AS READ"); }},
    {"CashConversion", "cashwins/convert/", Staged(R"({"cashPrize": {"cur1": 10}})", Inbox),
     [](Pilot& pilot) {
         pilot.Tap("InboxItem");
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
     },
     pays},
    {"GiftSend", "POST gifts/send/", InboxTab("SEND GIFTS", "SendGiftItem"),
     [](Pilot& pilot) { pilot.Tap("SendGiftItem"); }},
    {"GiftsSendAll", "gifts/send/all", InboxTab("SEND GIFTS", "SendGiftItem"),
     [](Pilot& pilot) { pilot.Tap("SEND GIFTS TO ALL"); }},
    {"AddFriend", "POST player/friends/", InboxTab("FIND FRIENDS", "SuggestedFriendItem"),
     [](Pilot& pilot) { pilot.Tap("SuggestedFriendItem"); }},
    {"Sweepstakes", "list-active-sweeps", StaleLobby, [](Pilot& pilot) { pilot.Tap("PRIZES"); }},
    {"PrizeHistory", "batch/playerhistory/", Entries, [](Pilot& pilot) { pilot.Tap("HISTORY"); }},
    {"PrizeWinners", "batch/recentwinners/", Entries, [](Pilot& pilot) { pilot.Tap("WINNERS"); }},
    {"Furniture", "category=furniture", Lobby, [](Pilot& pilot) { pilot.Tap("TopBarHUD.designHomeButton"); }},
    {"RoomSubmit", "player/update/", FurnishedRoom, [](Pilot& pilot) { pilot.Tap("SUBMIT"); }, pays},
    {"Collections", "category=collections", Lobby, [](Pilot& pilot) { pilot.Tap("TopBarHUD.collectionsButton"); }},
    {"CollectionExchange", "POST collectibles/",
     Staged(R"({"collectibles": {"Rings": {"0": 1, "1": 1, "2": 1, "3": 1, "4": 1}}})",
            [](Pilot& pilot) {
                Lobby(pilot);
                pilot.Tap("TopBarHUD.collectionsButton");
                pilot.Until("CollectionOverlay");
            }),
     [](Pilot& pilot) { pilot.Tap("CollectionItemHandler[2].m_claimButton"); }, pays},
    {"BingoRecord", "POST graphql", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }},
    {"Subscriptions", "graphql/realtime", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }},
    {"HotSquare", "bingo/rewards/",
     [](Pilot& pilot) {
         Bingo(pilot, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
             "hotSquares": [{"type": "cur3", "value": 500, "location": "B3"}]})");
     },
     [](Pilot& pilot) { BingoPlay::Daub(pilot, 0); }, pays},
    {"CallBingo", "POST bingo/",
     [](Pilot& pilot) { Bingo(pilot, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []})"); },
     [](Pilot& pilot) {
         BingoPlay::Daub(pilot, 0);
         pilot.Tap("BINGO!");
     },
     pays},
    {"ViewerBonus", "POST video", Lobby, [](Pilot& pilot) { pilot.Tap("WATCH NOW"); }},
};

class ReplyFaultsJourney : public AppTest, public testing::WithParamInterface<std::tuple<Route, Spoilt>> {
protected:
    ReplyFaultsJourney() : AppTest({.player = std::get<0>(GetParam()).traits & newcomer ? "new" : "veteran"}) {}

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
    void ExpectPaidOnce(const char* call) {
        std::set<std::string> paid;
        for (const sandbox::Exchange& exchange : pilot.Backend().Sent(call))
            if (exchange.status == 200 && exchange.reply.contains("data")) paid.insert(exchange.call);
        EXPECT_LE(paid.size(), 1u) << "paid again under another name";
    }
};

// However a reply goes wrong, the app shows its error or carries on, with some way on, and stays playable.
TEST_P(ReplyFaultsJourney, TheAppNeitherBreaksNorHangs) {
    const auto& [route, spoilt] = GetParam();
    if (route.before) route.before(pilot);
    // Before a launch the app is to show what the backend holds.
    Balances before = route.before ? Held() : Balances{};
    if (!route.before) before.shown = before.backends = Held(pilot.Backend().CurrentPlayer());
    Json fault = Json::parse(spoilt.fault);
    fault["route"] = route.call;
    pilot.Stage({{"sandbox", {{"fault", fault}}}});
    route.make(pilot);

    pilot.Wait(8);
    // Long enough for a stalled call to time out and be sent again.
    pilot.Until("a way on", [&] { return !pilot.Controls().empty(); }, 60);
    EXPECT_FALSE(pilot.Backend().Sent(route.call).empty()) << "the call was never made";

    // Once the fault has cleared and the player goes on, the wallet is the backend's.
    pilot.Stage({{"sandbox", {{"fault", Json::array()}}}});
    GoOn(pilot);
    // A call that moves no money leaves the wallet as it was, however its reply was spoilt.
    const bool moved = route.traits & pays || spoilt.wallet == Wallet::Unchecked;
    ExpectWallet(moved ? spoilt.wallet : Wallet::Equal, before);
    if (route.traits & pays) ExpectPaidOnce(route.call);
    pilot.Monkey(20);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, ReplyFaultsJourney,
                         testing::Combine(testing::ValuesIn(routes), testing::ValuesIn(spoilts)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
