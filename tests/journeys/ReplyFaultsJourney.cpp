/*
 * Plays the app against a sandbox backend whose replies are spoilt on purpose, and checks that it
 * stays usable and that its wallet agrees with the backend's. Tables of routes say how to reach a
 * screen, which call to spoil and which action makes it. The tests walk those rows in a fixed
 * order: the way in runs first, then the fault is staged, the action is made, and the balances are
 * compared. A fault staged any earlier could spoil the way in too. The first table feeds two
 * suites; the smaller ones cover screens left early and diamond counts too large for the wallet.
 */
#include "core/Format.h"
#include "engine/world/Scenes.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "sandbox/players/Levels.h"
#include "tests/journeys/ReplyFaults.h"
#include "tools/pilot/BingoPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

namespace {

using namespace replyfaults;

// Builds a step for a route's table row and runs nothing itself. The lambda copies the two
// pointers, not their text, so both must outlive the table, as string literals do. Waiting for a
// row of the list means the tab has loaded before the fault is staged.
std::function<void(Pilot&)> InboxTab(const char* tab, const char* row) {
    return [=](Pilot& pilot) {
        Inbox(pilot);
        pilot.Tap(tab);
        pilot.Until(row);
    };
}

/// Where each new list comes to be asked for again.
void StaleLobby(Pilot& pilot) {
    // The lobby has to be up before the clock jumps, so that the lists it fetched are the ones
    // that age by 16 minutes.
    Lobby(pilot);
    pilot.Stage({{"clock", {{"skipMinutes", 16}}}});
}

// Stops on the entries screen, so that the tap on HISTORY or WINNERS is all that is left for the
// route to do under the fault.
void Entries(Pilot& pilot) {
    StaleLobby(pilot);
    pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
    pilot.Until("YOUR ENTRIES");
}

void Home(Pilot& pilot) {
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("DECORATE");
    // The button can be seen while the loading overlay is still up, so both conditions are awaited
    // before the next tap.
    pilot.UntilGone("LoadingIndicatorOverlay");
}

void FurnishedRoom(Pilot& pilot) {
    Lobby(pilot);
    Home(pilot);
    pilot.Tap("DECORATE");
    // Each piece takes two taps, first its class and then the modern model of that class. The room
    // ends with a clock, a lamp and a chair chosen, and the SUBMIT tap is left to the route.
    for (const FurnitureClass kind : {FurnitureClass::Clock, FurnitureClass::Lamp, FurnitureClass::Chair}) {
        pilot.Tap(EnumName(kind));
        pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, kind));
    }
}

// Goes as far as the typed confirmation and no further. The route then types the word and a
// newline, so the deletion call falls under the fault.
void DeletionAsked(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("Settings");
    pilot.Tap("DELETE ACCOUNT");
    WhenSeen(pilot, "DELETE");
    pilot.Until("Please confirm by typing delete:");
}

// Each row gives a name, the call to spoil, the way in, the action that makes the call, and
// optionally traits and a step to settle with. A null way in means that the call belongs to the
// launch, so the fault is staged before the app starts. Rows may share a call and differ in their
// traits, as SignIn and NewcomerSignIn do.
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
         // The machine is entered here and not in the action, so that the spin is the only step
         // left to make under the fault.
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
         // Choosing the coin pack only brings up the payment sheet; the purchase waits for PAY,
         // which must be on screen before it is tapped.
         pilot.Tap("ShopOverlay.coinIAP[1]");
         pilot.Until("PAY");
         pilot.Tap("PAY");
     },
     pays},
    {"TournamentLists", "tournaments/list/", Lobby, [](Pilot& pilot) { pilot.Tap("TOURNAMENTS"); }},
    {"TournamentDetails", "tournaments/details/", TournamentCards,
     [](Pilot&) {
         // Clicks the join button of the first running tournament through its node. The way in
         // must therefore leave the tournament lobby in existence with at least one tournament in
         // its list.
         Button(TournamentLobby::Exist()->activeTournaments.at(0)->GetNode().Get<Node>("joinButton")).Click();
     }},
    {"TournamentBuyIn", "tournaments/buyin/", TournamentCards, BuyIn, pays},
    {"Identity", "POST identity/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"CallHome", "POST callhome", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Pictures", "GET public/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"NewcomerSignIn", "POST player", nullptr, [](Pilot& pilot) { pilot.Launch(); }, newcomer},
    {"NewcomerLogin", "batch/login/", nullptr, [](Pilot& pilot) { pilot.Launch(); }, newcomer},
    {"DailyWheel", "DAILY_BONUS", nullptr,
     Staged(R"({"dailyWheel": {"due": true}})", [](Pilot& pilot) { pilot.Launch(); }), pays,
     // The wheel turns only on its reply, and a lost one is sent again only once its wait is over.
     [](Pilot& pilot) {
         // Status 0 marks a send that has had no reply. This runs after the fault has been
         // cleared, so a later send can be answered, and an error status would end the wait as
         // well.
         pilot.Until("the wheel's reply", [&pilot] {
             return std::ranges::any_of(pilot.Backend().Sent("DAILY_BONUS"),
                                        [](const sandbox::Exchange& exchange) { return exchange.status != 0; });
         });
     }},
    {"BatchActive", "batch/active/", StaleLobby, HotList},
    {"SlotCatalogue", "category=slots", StaleLobby, HotList},
    {"Bundle", "vek-casino/", Lobby,
     [](Pilot& pilot) {
         pilot.Tap("MainLobbyOverlay.slotsButton");
         pilot.Tap("Witch Forest");
     }},
    {"Unlock", "slots/unlock/", Staged(R"({"player": {"level": 2, "diamonds": 100000}})", Selection), Unlock, pays},
    {"PiggyBank", "/PIGGYBANK", Staged(R"({"piggyBank": {"percent": 100}})", Machine(R"({"PiggyBankAutoOpen": false,
        "PiggyBankUseRewarded": false, "PiggyBankDoublePromptEnable": false})")),
     [](Pilot& pilot) { pilot.Tap("Piggy bank"); }, pays},
    {"PiggyBankDoubled", "PIGGYBANK_DOUBLE",
     Staged(R"({"piggyBank": {"percent": 100}})", Machine(R"({"PiggyBankAutoOpen": false,
        "PiggyBankUseRewarded": false})")),
     [](Pilot& pilot) {
         // The way in leaves out the setting that switches the double prompt off in the PiggyBank
         // row, so here the offer of a video follows the opening.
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
         // The first claim is used up here and its doubling turned down, so that the next tap on
         // the same button, made under the fault, leads to the video instead of to a plain claim.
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
         // The link claims the code first and the doubling is offered after it. The fault names
         // the doubling call, so the claim itself goes through.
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
         // The confirm control is tapped twice in a row, so the prompt has to outlast the first
         // tap.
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
                // The staged player holds one each of Rings 0 to 4. The overlay is opened before
                // the fault is staged, which leaves only the claim button to the route.
                Lobby(pilot);
                pilot.Tap("TopBarHUD.collectionsButton");
                pilot.Until("CollectionOverlay");
            }),
     [](Pilot& pilot) { pilot.Tap("CollectionItemHandler[2].m_claimButton"); }, pays},
    {"BingoRecord", "POST graphql", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }},
    {"Subscriptions", "graphql/realtime", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }},
    {"HotSquare", "bingo/rewards/",
     [](Pilot& pilot) {
         // Puts a prize of 500 cur3 on square B3 and lets no rival call bingo, so the round stays
         // open for the daub that asks for the prize.
         Bingo(pilot, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
             "hotSquares": [{"type": "cur3", "value": 500, "location": "B3"}]})");
     },
     [](Pilot& pilot) { BingoPlay::Daub(pilot, 0); }, pays},
    {"CallBingo", "POST bingo/",
     [](Pilot& pilot) { Bingo(pilot, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []})"); },
     [](Pilot& pilot) {
         // The card must be daubed before bingo is called on it.
         BingoPlay::Daub(pilot, 0);
         pilot.Tap("BINGO!");
     },
     pays},
    {"ViewerBonus", "POST video", Lobby, [](Pilot& pilot) { pilot.Tap("WATCH NOW"); }},
    // Only the broadcasts are stale, so they are asked for alone.
    {"Broadcasts", "broadcasts/list/", Configured(R"({"DataRefreshThresholds_broadcasts": 0})"), HotList},
    {"AccountDeletion", "player/delete/", Configured(R"({"AllowAccountDelete": true})", DeletionAsked),
     [](Pilot& pilot) { pilot.Type("Delete\n"); }},
};

// However a reply goes wrong, the app shows its error or carries on, with some way on, and stays playable.
TEST_P(ReplyFaultsJourney, TheAppNeitherBreaksNorHangs) {
    // The parameter pairs one route with one way of spoiling its reply, so each combination is a
    // test of its own.
    const auto& [route, spoilt] = GetParam();
    if (route.before) route.before(pilot);
    // The same addressed text goes into the fault and into the later search of the sent calls, so
    // the two cannot drift apart.
    const std::string call = Addressed(route.call);
    // Before a launch the app is to show what the backend holds.
    Balances before = route.before ? Held() : Balances{};
    // No screen exists to read yet, so both halves of the balances are taken from the backend's
    // record of the player.
    if (!route.before) before.shown = before.backends = Held(pilot.Backend().CurrentPlayer());
    Json fault = Json::parse(spoilt.fault);
    // The parsed fault says how the reply is spoilt; the route added here says whose reply it is.
    fault["route"] = call;
    pilot.Stage({{"sandbox", {{"fault", fault}}}});
    route.make(pilot);

    pilot.Wait(8);
    // Long enough for a stalled call to time out and be sent again.
    pilot.Until("a way on", [&] { return !pilot.Controls().empty(); }, 60);
    // Without this check a route that no longer makes its call would pass with no fault ever met.
    EXPECT_FALSE(pilot.Backend().Sent(call).empty()) << "the call was never made";

    // Once the fault has cleared and the player goes on, the wallet is the backend's.
    pilot.Stage({{"sandbox", {{"fault", Json::array()}}}});
    // Settling comes after the fault is cleared, because it may wait for a good reply, and before
    // GoOn, because that reply may still hold the screen.
    if (route.settle) route.settle(pilot);
    GoOn(pilot);
    // A call that moves no money leaves the wallet as it was, however its reply was spoilt.
    const bool moved = route.traits & pays || spoilt.wallet == Wallet::Unchecked;
    // A paying route such as FreeCoins is held to whatever the fault expects of the wallet. Badges
    // pays nothing, so it is held to Equal even where the fault expects something else, unless the
    // fault is Unchecked, which stays unchecked for both.
    ExpectWallet(moved ? spoilt.wallet : Wallet::Equal, before);
    if (route.traits & pays) ExpectPaidOnce(call);
    // Comes last, since stray input could change the balances that were just compared.
    pilot.Monkey(20);
}

// Other tables instantiate this same suite under the prefixes LegacyRoutes and ListRoutes. A
// prefix must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(EveryRoute, ReplyFaultsJourney, Cases(routes), CaseName);

// Paid once, shown as paid, and still so once the app has started again over the same data.
TEST_P(LostReplyJourney, IsPaidOnceAndShownSo) {
    // Differs from the test above in what it demands: the call has to succeed in the end, unseen
    // by the player, and its payment has to survive a restart.
    const auto& [route, spoilt] = GetParam();
    if (route.before) route.before(pilot);
    const std::string call = Addressed(route.call);
    Json fault = Json::parse(spoilt.fault);
    fault["route"] = call;
    pilot.Stage({{"sandbox", {{"fault", fault}}}});
    route.make(pilot);

    // The sent calls are fetched afresh at each poll, because every new attempt adds an exchange.
    // Lost attempts keep status 0 and do not count.
    const auto answered = [&] {
        return std::ranges::any_of(pilot.Backend().Sent(call),
                                   [](const sandbox::Exchange& exchange) { return exchange.status != 0; });
    };
    pilot.Until("a reply that arrives", answered, 90);
    pilot.Wait(3);
    // Looked for before GoOn moves on from the screen, where an error message would still be
    // showing.
    EXPECT_FALSE(SaysItFailed()) << Text::Join(pilot.Texts(), " | ");
    pilot.Stage({{"sandbox", {{"fault", Json::array()}}}});
    if (route.settle) route.settle(pilot);
    GoOn(pilot);
    // Counts the work done and not the sends. A lost reply makes the app send again, so several
    // sends are expected, but the backend must recognise the repeats and act on one.
    EXPECT_EQ(Acted(call), 1) << "the backend did the work of this many calls";
    ExpectWallet(Wallet::Equal, {});

    // Taken before the restart, as the figure that both the disk and the screen must still show
    // after it. The order is coins, diamonds, tickets.
    const std::array<int64_t, 3> paid = Held(pilot.Backend().CurrentPlayer());
    // One command to a line for the restarted app: wait for the lobby, wait for loading to finish,
    // pause, then print the text of each counter.
    std::string script = "until MainLobbyOverlay\ngone LoadingOverlay\nwait 5\n";
    for (const char* counter : counters)
        script += fmt::format("texts {}\n", counter);
    const std::string shown = Restart(script);
    EXPECT_EQ(HeldOnDisk(), paid) << "the start charged or paid again";
    // The output may hold more than the counters, so the pattern need only be found within it.
    EXPECT_THAT(shown, testing::ContainsRegex(CountersReading(paid)));
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, LostReplyJourney, LostReplyCases(routes), CaseName);

/// A paying call whose reply is lost, and the player who leaves its screen with the back key while it is sent again.
struct LeftScreen {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // that a test name allows.
    const char* name;
    const char* call;
    std::function<void(Pilot&)> before;
    // Must return without waiting for the reply, since the first replies are dropped and the test
    // still has to leave the screen.
    std::function<void(Pilot&)> make;
    /// What the back key closes.
    const char* screen;
};

// The table row stages level 6 one point of experience short of leaving it, so even a losing spin
// raises the level and brings the offer.
void LevelUpDoubled(Pilot& pilot) {
    SlotsPlay::Spin(pilot, "lose");
    WhenSeen(pilot, "Watch Ad");
    Video(pilot);
}

// The doubled braces in the formatted row are fmt's escape for single ones; only the empty pair
// takes the experience.
const LeftScreen leftScreens[] = {
    {"RoomSubmit", "player/update/", FurnishedRoom, [](Pilot& pilot) { pilot.Tap("SUBMIT"); }, "DesignHomeOverlay"},
    {"LevelUpDoubled", "LEVEL_UP_DOUBLE",
     Staged(fmt::format(R"({{"player": {{"level": 6, "exp": {}}}}})", sandbox::ExperienceToLeave(6) - 1), Machine()),
     LevelUpDoubled, "LevelUpOverlay"},
    {"BigWinDoubled", "BIG_WIN_DOUBLE", Machine(),
     [](Pilot& pilot) {
         // For this row the back key has to close the machine itself, not just the offer that lies
         // over it.
         SlotsPlay::Spin(pilot, "bigWin");
         WhenSeen(pilot, "Watch Ad");
         Video(pilot);
     },
     "SlotsHUD"},
};

/// A veteran along each route of a table.
template <class Route>
class VeteranJourney : public AppTest, public testing::WithParamInterface<Route> {
protected:
    // The row type is a template argument, so the same fixture and the same veteran player serve
    // both LeftScreen and BalanceReply.
    VeteranJourney() : AppTest({.player = "veteran"}) {}
};

using LeftScreenJourney = VeteranJourney<LeftScreen>;

TEST_P(LeftScreenJourney, WhatTheLateReplyPaysIsInTheWalletShown) {
    const LeftScreen& route = GetParam();
    route.before(pilot);
    const std::string call = Addressed(route.call);
    // The work is done but the reply is dropped, for three sends, so a fourth can be answered once
    // the screen has gone.
    pilot.Stage({{"sandbox", {{"fault", {{"route", call}, {"drop", true}, {"applied", true}, {"times", 3}}}}}});
    route.make(pilot);
    // Leaving before the call is sent would test nothing, as there would be no late reply.
    pilot.Until("the first send", [&] { return !pilot.Backend().Sent(call).empty(); });
    // The condition itself presses back at every poll, because one press may close only what lies
    // on top of the screen.
    pilot.Until("the screen has closed", [&] {
        pilot.Back();
        pilot.Wait(0.5);
        return !pilot.Sees(route.screen);
    });
    // Stricter than in the lost reply test: only a 200 will do. With statuses 0, 0, 0, 200 it
    // turns true at the fourth send.
    const auto answered = [&] {
        return std::ranges::any_of(pilot.Backend().Sent(call),
                                   [](const sandbox::Exchange& exchange) { return exchange.status == 200; });
    };
    pilot.Until("the reply", answered, 90);
    // The counter takes two seconds.
    pilot.Wait(3);
    const auto& backend = pilot.Backend().CurrentPlayer();
    // Here the whole text must match, not just a part of it as after a restart.
    EXPECT_THAT(CountersShown(pilot),
                testing::MatchesRegex(CountersReading({backend.coins, backend.diamonds, backend.tickets})));
    const auto player = PlayerDataManager::Instance();
    // The managers are checked as well as the counters, since a screen can show a figure that the
    // app does not hold. Tickets are kept by BingoDataManager, the other two by PlayerDataManager.
    EXPECT_EQ(player->Coins(), backend.coins);
    EXPECT_EQ(player->Diamonds(), backend.diamonds);
    EXPECT_EQ(BingoDataManager::Instance()->NumberOfPrizeRoundCards(), backend.tickets);
}

INSTANTIATE_TEST_SUITE_P(PayingRoutes, LeftScreenJourney, testing::ValuesIn(leftScreens),
                         [](const auto& info) { return std::string(info.param.name); });

/// A reply that ends on the player's diamonds, given a count past what the wallet holds.
struct BalanceReply {
    const char* name;
    std::function<void(Pilot&)> before;
    const char* call;
    // A function and not a finished reply, because it reads the player's present machines or
    // coins, which are not there when the table is built.
    std::function<Json(int64_t diamonds)> reply;
    std::function<void(Pilot&)> make;
    // Needs 64 bits to carry the test values. Cut to a 32-bit int, 4,294,967,297 would become 1
    // and 2,147,483,648 would become -2,147,483,648.
    int64_t diamonds;
};

// GoogleTest finds this by the argument's namespace and prints the name for a failing row instead
// of the struct's raw bytes.
void PrintTo(const BalanceReply& route, std::ostream* out) {
    *out << route.name;
}

const BalanceReply balanceReplies[] = {
    {"Unlock", Staged(R"({"player": {"level": 2, "diamonds": 100000}})", Selection), "slots/unlock/",
     [](int64_t diamonds) {
         // Hands back the machines the player already has, so the diamond count is the only odd
         // thing in the reply.
         return Json{{"status", true},
                     {"playerUnlockedSlotMachines", ToJson(PlayerDataManager::Instance()->UnlockedMachines())},
                     {"cur4", diamonds}};
     },
     Unlock, (int64_t{1} << 32) + 1},
    {"TournamentBuyIn", TournamentCards, "tournaments/buyin/",
     [](int64_t diamonds) {
         // The buy-in reply keeps its balances under data, where the unlock reply has them at the
         // top level. Coins are echoed unchanged.
         return Json{
             {"status", true},
             {"data",
              {{"prizeCards", Json::array()}, {"cur3", PlayerDataManager::Instance()->Coins()}, {"cur4", diamonds}}}};
     },
     BuyIn, int64_t{1} << 31},
};

using BalanceReplyJourney = VeteranJourney<BalanceReply>;

// Where 4,294,967,297 or 2,147,483,648 diamonds made none.
TEST_P(BalanceReplyJourney, DiamondsPastTheWalletsCountLeaveItAsItWas) {
    const BalanceReply& route = GetParam();
    route.before(pilot);
    // Read after the way in, which may itself stage diamonds, such as the 100000 for Unlock.
    const int diamonds = PlayerDataManager::Instance()->Diamonds();
    pilot.Stage({{"sandbox", {{"fault", {{"route", Addressed(route.call)}, {"body", route.reply(route.diamonds)}}}}}});
    route.make(pilot);
    // This sees only that the call was sent; the pause after it gives the reply time to be
    // handled.
    pilot.Until("the reply", [&] { return !pilot.Backend().Sent(Addressed(route.call)).empty(); });
    pilot.Wait(3);
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), diamonds);
    // Exactly one text is expected, and it must show the old count.
    EXPECT_THAT(pilot.Texts("TopBarHUD.m_diamondsText"), testing::ElementsAre(Grouped(diamonds)));
}

INSTANTIATE_TEST_SUITE_P(DiamondRoutes, BalanceReplyJourney, testing::ValuesIn(balanceReplies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
