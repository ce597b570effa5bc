#include "bingo/BingoDataManager.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Tools.h"
#include "store/catalogue/LocalProducts.h"
#include "tests/journeys/ReplyFaults.h"

#include <limits>

namespace {

using namespace replyfaults;
using testing::ContainsRegex;
using testing::IsEmpty;

enum class Currency { Coins, Diamonds, Tickets };

/// An amount that a reply carries.
struct Amount {
    Currency currency;
    /// A JSON pointer into the reply.
    std::string pointer;
    /// Of the field that the app reads it into.
    int bits = 64;
    /// For an amount that is the value of a reward in a list of them: the reward's kind.
    const char* category = nullptr;
    /// Whether the app pays the figure that the reply gives: a hot square's reply only names the kind of its prize,
    /// whose amount came with the round, and the wheel's pays its total, not the segment that it stops on.
    bool paidAsGiven = true;
    /// In the row's name, where the currency does not tell it from another amount of the reply.
    const char* name = nullptr;
};

enum RouteTraits {
    /// The reply pays into the wallet.
    payment = 0,
    /// The reply sets a balance of the wallet.
    balance = 1,
    /// The backend does the call's work, and the reply ends on what it then holds; else the backend does none of it.
    takesEffect = 2,
    /// What the player was paid before the spoilt reply flies to the top bar once that reply has come.
    earlierPaymentFlies = 4,
};

/// A call whose reply pays or sets a balance, and how a player comes to it.
struct PayingRoute {
    const char* name;
    /// Where the player is before the call, with nothing spoilt yet.
    std::function<void(Pilot&)> before;
    /// Part of "METHOD address". "{player}" stands for the signed-in player's id.
    const char* call;
    /// The player's taps that make the call.
    std::function<void(Pilot&)> make;
    std::vector<Amount> amounts;
    int traits = payment;
    /// The screen that shows such a prize, which must not open.
    const char* prizeScreen = "";
    /// Members of the reply that are to hold what the backend holds, since it did none of the call's work: the
    /// balances that a spin ends on, with these coins that it pays.
    std::function<Json(Pilot&, int64_t paid)> held = {};
    /// Texts that the call shows for another payment than the spoilt one, such as the level-up of a spin whose gift
    /// is spoilt.
    std::vector<std::string> alsoShown = {};
    /// What else must show no win once the reply has come.
    std::function<void(Pilot&)> expectNoWin = {};
    /// Members that a spoilt reply carries besides, so that it pays more than the spoilt amount: the diamonds of a
    /// briefcase beside its coins.
    Json besides = Json::object();
    /// What the backend charges for the call whatever becomes of its reply, as the app does: a briefcase's price.
    std::function<void(sandbox::Player&)> charge = {};
    /// In place of a staged fault: stages the reply with these changes of `set` and `unset`, as the sandbox's fault
    /// would, for a reply that is no call's, such as a pushed record.
    std::function<void(Pilot&, const Json& changes)> spoil = {};
    /// For a reply that is no call's: what the backend pays where the reply pays these coins in full.
    std::function<void(sandbox::Player&, int64_t coins)> payInFull = {};
};

enum class Spoil {
    Negative,
    PastItsWidth,
    OfAnotherType,
    Absent,
    /// 4,294,967,297 coins in a field of 64 bits, which spoil nothing.
    PaidInFull,
};

constexpr int64_t negative = -4321;
constexpr int64_t pastThirtyTwoBits = (int64_t{1} << 32) + 1;
constexpr double pastSixtyFourBits = 18446744073709551616.0;

struct Row {
    const PayingRoute* route;
    Amount amount;
    Spoil spoil;

    Json Value() const {
        switch (spoil) {
        case Spoil::Negative: return negative;
        case Spoil::PastItsWidth: return amount.bits == 64 ? Json(pastSixtyFourBits) : Json(pastThirtyTwoBits);
        case Spoil::OfAnotherType: return "lots";
        case Spoil::PaidInFull: return pastThirtyTwoBits;
        case Spoil::Absent: break;
        }
        return nullptr;
    }

    /// What the reply carries in place of the amount, in `set` and `unset` as the sandbox's fault takes them.
    Json Changes() const {
        Json changes = {{"set", Json::object()}, {"unset", Json::array()}};
        if (spoil == Spoil::Absent) {
            changes["unset"].push_back(amount.pointer);
        } else {
            Json value = Value();
            if (amount.category) value = {{"category", amount.category}, {"type", 0}, {"index", 0}, {"value", value}};
            changes["set"][amount.pointer] = value;
        }
        return changes;
    }

    /// A reply that the wallet takes whole.
    bool Pays() const { return spoil == Spoil::PaidInFull; }

    /// How the spoilt amount could read on a screen.
    std::vector<std::string> Readings() const {
        switch (spoil) {
        case Spoil::Negative:
            return {Grouped(-negative), std::to_string(-negative), Tools::ConvertChips(static_cast<uint64_t>(negative)),
                    Grouped(static_cast<uint64_t>(negative))};
        case Spoil::PastItsWidth:
            if (amount.bits == 64) return {"18,446,744", "18446744", "1.8446744073709552e+19"};
            return {Grouped(pastThirtyTwoBits), std::to_string(pastThirtyTwoBits),
                    Tools::ConvertChips(static_cast<uint64_t>(pastThirtyTwoBits))};
        case Spoil::OfAnotherType: return {"lots"};
        case Spoil::Absent:
        case Spoil::PaidInFull: break;
        }
        return {};
    }
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.route->name << " " << row.amount.pointer << " " << row.Value();
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    const Row& row = info.param;
    static constexpr const char* currencies[] = {"Coins", "Diamonds", "Tickets"};
    static constexpr const char* spoils[] = {"Negative", "PastItsWidth", "OfAnotherType", "Absent", "PaidInFull"};
    const char* amount = row.amount.name ? row.amount.name : currencies[static_cast<int>(row.amount.currency)];
    return fmt::format("{}_{}_{}", row.route->name, amount, spoils[static_cast<int>(row.spoil)]);
}

/// For each amount of each route: below zero, past its field's width and of another type; absent where it is a
/// balance; and 4,294,967,297 coins where the field holds them.
template <size_t count>
std::vector<Row> Rows(const PayingRoute (&routes)[count]) {
    std::vector<Row> rows;
    for (const PayingRoute& route : routes)
        for (const Amount& amount : route.amounts) {
            for (const Spoil spoil : {Spoil::Negative, Spoil::PastItsWidth, Spoil::OfAnotherType})
                rows.push_back({&route, amount, spoil});
            if (route.traits & balance) rows.push_back({&route, amount, Spoil::Absent});
            if (amount.currency == Currency::Coins && amount.bits == 64 && amount.paidAsGiven)
                rows.push_back({&route, amount, Spoil::PaidInFull});
        }
    return rows;
}

/// A spin's balances as the backend holds them, for a spin that it did not take.
Json SpinBalances(Pilot& pilot, int64_t paid = 0) {
    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    return {{"/data/coins", backend.coins + paid}, {"/data/diamonds", backend.diamonds}};
}

void TheWheelsTurn(Pilot& pilot) {
    pilot.Launch();
    pilot.Until("the end of loading", [&pilot] { return pilot.Sees("PromptOverlay") || pilot.Sees("DAILY BONUS"); });
    if (!pilot.Sees("FreeSpinOverlay")) return;
    pilot.Until("the wheel has stopped",
                [] { return FreeSpinOverlay::Exist()->GetNode().Get<Node>("m_collectPanel").ActiveSelf(); });
    pilot.Tap("FreeSpinOverlay.m_claimBtn");
}

std::function<void(Pilot&)> Tapped(std::vector<std::string> controls) {
    return [=](Pilot& pilot) {
        for (const std::string& control : controls)
            pilot.Tap(control);
    };
}

void LosingSpin(Pilot& pilot) {
    SlotsPlay::TapSpin(pilot, "lose");
}

/// What the shop charges for a briefcase.
std::function<void(sandbox::Player&)> PriceOf(const char* product) {
    return [product](sandbox::Player& player) {
        const std::vector<IAPDataModel> products = LocalProducts::All();
        const auto briefcase = std::ranges::find(products, product, &IAPDataModel::id);
        const int64_t price = briefcase->Cost().Number().value();
        (briefcase->currency == "cur3" ? player.coins : player.diamonds) -= price;
    };
}

const Json bingoPrize = {{"cur3", 5000}, {"cur4", 1}};

/// Nor does the player's own row among the winners show what the wallet refused.
void NoBingoPrizeNorOwnRowPrize(Pilot& pilot) {
    NoBingoPrize(pilot);
    EXPECT_THAT(Text::Join(pilot.Texts("BingoWinnerItem.playerPrize"), " | "),
                testing::Not(testing::ContainsRegex("[0-9]")));
}

/// The round's end, pushed as its record, with the player first and this prize, changed as `set` says.
void RoundEndsWithAPrize(Pilot& pilot, const Json& changes) {
    Json record;
    for (const sandbox::Exchange& exchange : pilot.Backend().Sent("POST graphql"))
        if (exchange.reply.contains("data") && exchange.reply["data"].contains("getBingoRecord"))
            record = exchange.reply["data"]["getBingoRecord"];
    ASSERT_TRUE(record.is_object()) << "the round's record was never asked for";
    Json winner = {{"playerId", PlayerDataManager::Instance()->PlayerId()},
                   {"playerName", "Me"},
                   {"epochWon", Clock::UtcNow().ToUnixMilliseconds()},
                   {"rank", 1},
                   {"prize", bingoPrize}};
    for (const auto& [pointer, value] : changes["set"].items())
        winner[Json::json_pointer(pointer)] = value;
    record.update({{"roundHasEnded", true}, {"ballDropSeconds", 0}, {"winners", JsonText(Json::array({winner}))}});
    pilot.Stage({{"sandbox", {{"push", {{"onBingoRecordChanged", record}}}}}});
}

const Amount totalPrize{Currency::Coins, "/data/totalPrize"};

/// A briefcase's rewards, or a mystery gift's: its coins come first, then a piece of furniture, and a collectible or
/// diamonds.
std::vector<Amount> CoinsAndDiamonds(const std::string& items) {
    return {{Currency::Coins, items + "/0/value"}, {Currency::Diamonds, items + "/3", 32, "cur4"}};
}

/// Diamonds after the rewards that the backend gives, whose kinds chance decides.
Json DiamondsBesides(const std::string& items) {
    return {{items + "/3", {{"category", "cur4"}, {"type", 0}, {"index", 0}, {"value", 9}}}};
}

/// A briefcase bought on the shop's tab of them, which the backend charges for whatever becomes of its contents.
PayingRoute BriefcaseRoute(const char* name, const char* product, const char* caption) {
    return {.name = name,
            .before = Shop("m_briefCaseToggle"),
            .call = product,
            .make = Briefcase(caption),
            .amounts = CoinsAndDiamonds("/data/items"),
            .besides = DiamondsBesides("/data/items"),
            .charge = PriceOf(product)};
}

void WatchAd(Pilot& pilot) {
    pilot.Tap("Watch Ad");
    Video(pilot);
}

std::function<void(Pilot&)> HotSquareOf(const char* type, int value) {
    return [=](Pilot& pilot) {
        Bingo(pilot, fmt::format(R"({{"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
                                      "hotSquares": [{{"type": "{}", "value": {}, "location": "B3"}}]}})",
                                 type, value)
                         .c_str());
    };
}

void DaubTheFirstCard(Pilot& pilot) {
    BingoPlay::Daub(pilot, 0);
}

constexpr auto promoLink = "brivanacasino://?action=promo&arg1=WELCOME";
constexpr auto fullPiggyBank = R"({"piggyBank": {"percent": 100}})";
constexpr auto cashWin = R"({"cashPrize": {"cur1": 10}})";

const PayingRoute routes[] = {
    {.name = "ShopVideo",
     .before = Shop("m_freeCoinsToggle"),
     .call = "SHOP_COINS",
     .make =
         [](Pilot& pilot) {
             pilot.Tap("Watch a video");
             Video(pilot);
         },
     .amounts = {totalPrize},
     .prizeScreen = "ResultOverlay"},
    {.name = "LobbyBonus",
     .before = Lobby,
     .call = "FREE_COINS_LOBBY",
     .make = Tapped({"TopBarHUD.m_freeCoinsButton"}),
     .amounts = {{Currency::Coins, "/data/rewardData/totalPrize"}},
     .prizeScreen = "ResultOverlay"},
    {.name = "LobbyBonusDoubled",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             pilot.Tap("TopBarHUD.m_freeCoinsButton");
             pilot.Until("Watch Ad");
         },
     .call = "LOBBY_COINS_DOUBLE",
     .make = WatchAd,
     .amounts = {totalPrize},
     .traits = payment | earlierPaymentFlies,
     .prizeScreen = "ResultOverlay"},
    {.name = "PiggyBank",
     .before = Staged(fullPiggyBank, Machine(R"({"PiggyBankAutoOpen": false, "PiggyBankUseRewarded": false,
                                                 "PiggyBankDoublePromptEnable": false})")),
     .call = "/PIGGYBANK",
     .make = Tapped({"Piggy bank"}),
     .amounts = {totalPrize},
     .prizeScreen = "ResultOverlay"},
    {.name = "PiggyBankDoubled",
     .before = Staged(fullPiggyBank,
                      [](Pilot& pilot) {
                          Machine(R"({"PiggyBankAutoOpen": false, "PiggyBankUseRewarded": false})")(pilot);
                          pilot.Tap("Piggy bank");
                          pilot.Until("Watch Ad");
                      }),
     .call = "PIGGYBANK_DOUBLE",
     .make = WatchAd,
     .amounts = {totalPrize},
     .prizeScreen = "ResultOverlay"},
    {.name = "DailyWheel",
     .before = [](Pilot& pilot) { pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true}}})"); },
     .call = "DAILY_BONUS",
     .make = TheWheelsTurn,
     .amounts = {{Currency::Coins, "/data/rewardData/totalPrize"},
                 {.currency = Currency::Coins,
                  .pointer = "/data/rewardData/prizeValue",
                  .paidAsGiven = false,
                  .name = "Segment"}},
     .prizeScreen = "FreeSpinOverlay"},
    {.name = "PromoCode",
     .before = Lobby,
     .call = "POST promocodes/",
     .make = [](Pilot& pilot) { pilot.Link(promoLink); },
     .amounts = {{Currency::Coins, "/promoData/0/cur3"}, {Currency::Diamonds, "/promoData/0/cur4", 32}},
     .prizeScreen = "RewardOverlay"},
    {.name = "PromoCodeDoubled",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             pilot.Link(promoLink);
             pilot.Until("Watch Ad");
         },
     .call = "PROMO_CODE_DOUBLE",
     .make = WatchAd,
     .amounts = {{Currency::Coins, "/data/promoData/0/cur3"}, {Currency::Diamonds, "/data/promoData/0/cur4", 32}},
     .traits = payment | earlierPaymentFlies},
    {.name = "CollectionExchange",
     .before = Staged(R"({"collectibles": {"Rings": {"0": 1, "1": 1, "2": 1, "3": 1, "4": 1}}})",
                      [](Pilot& pilot) {
                          Lobby(pilot);
                          pilot.Tap("TopBarHUD.collectionsButton");
                          pilot.Until("CollectionOverlay");
                      }),
     .call = "POST collectibles/",
     .make = Tapped({"CollectionItemHandler[2].m_claimButton"}),
     .amounts = {{Currency::Coins, "/data/cur3"}, {Currency::Diamonds, "/data/cur4", 32}},
     .prizeScreen = "RewardOverlay"},
    {.name = "CashToCoins",
     .before = Staged(cashWin, Inbox),
     .call = "cashwins/convert/",
     .make = Tapped({"InboxItem", "ClaimCashPromptOverlay.confirmCoinsGrp", "ClaimCashPromptOverlay.confirmCoinsGrp"}),
     .amounts = {{Currency::Coins, "/convertedData/cur3"}},
     .prizeScreen = "RewardOverlay"},
    {.name = "CashToTickets",
     .before = Staged(cashWin, Inbox),
     .call = "cashwins/convert/",
     .make = Tapped({"InboxItem", "ClaimCashPromptOverlay.confirmGTGrp", "ClaimCashPromptOverlay.confirmGTGrp"}),
     .amounts = {{Currency::Tickets, "/convertedData/cur7", 32}},
     .prizeScreen = "RewardOverlay"},
    {.name = "BingoCashToCoins",
     .before = BingoWithCashOnly,
     .call = "cashwins/convert/",
     .make = Tapped({"ClaimCashPromptOverlay.confirmCoinsGrp", "ClaimCashPromptOverlay.confirmCoinsGrp"}),
     .amounts = {{Currency::Coins, "/convertedData/cur3"}},
     .prizeScreen = "RewardOverlay",
     .expectNoWin = NoBingoPrize},
    {.name = "BingoCashToTickets",
     .before = BingoWithCashOnly,
     .call = "cashwins/convert/",
     .make = Tapped({"ClaimCashPromptOverlay.confirmGTGrp", "ClaimCashPromptOverlay.confirmGTGrp"}),
     .amounts = {{Currency::Tickets, "/convertedData/cur7", 32}},
     .prizeScreen = "RewardOverlay",
     .expectNoWin = NoBingoPrize},
    {.name = "GiftClaim",
     .before = Inbox,
     .call = "POST gifts/claim/",
     .make = Tapped({"InboxItem"}),
     .amounts = {{Currency::Coins, "/giftData/cur3"}, {Currency::Diamonds, "/giftData/cur4", 32}},
     .prizeScreen = "RewardOverlay"},
    {.name = "GiftsClaimAll",
     .before = Inbox,
     .call = "gifts/claim/all",
     .make = Tapped({"CLAIM GIFTS"}),
     .amounts = {{Currency::Coins, "/giftData/0/cur3"}, {Currency::Diamonds, "/giftData/0/cur4", 32}},
     .prizeScreen = "RewardOverlay"},
    {.name = "LevelUp",
     .before = Staged(NearALevel(), Machine()),
     .call = "POST slots/",
     .make = LosingSpin,
     .amounts = {{Currency::Coins, "/data/levelUpRewards/cur3", 32},
                 {Currency::Diamonds, "/data/levelUpRewards/cur4", 32}},
     .held = SpinBalances},
    {.name = "LevelUpDoubled",
     .before = Staged(NearALevel(),
                      [](Pilot& pilot) {
                          Machine(R"({"LevelUpDoublePromptEnable": false})")(pilot);
                          LosingSpin(pilot);
                          pilot.Until("LevelUpOverlay");
                      }),
     .call = "LEVEL_UP_DOUBLE",
     .make =
         [](Pilot& pilot) {
             pilot.Tap("LevelUpOverlay.m_adBtn");
             Video(pilot);
         },
     .amounts = {totalPrize},
     .traits = payment | earlierPaymentFlies},
    {.name = "GoldenTicketJackpot",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             SlotsPlay::Enter(pilot, Theme::Fairy);
         },
     .call = "POST slots/",
     .make = [](Pilot& pilot) { SlotsPlay::TapSpin(pilot, {{"kind", "jackpot"}, {"jackpot", "BINGO_P_CARD"}}); },
     .amounts = {{Currency::Tickets, "/jackpotData/jackpotShowValue", 32}},
     .prizeScreen = "CashPrizeRevealOverlay",
     .held = SpinBalances},
    {.name = "Purchase",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             pilot.Tap("TopBarHUD.shopButton");
             pilot.Tap("ShopOverlay.m_defaultToggle");
         },
     .call = "POST iap/",
     .make =
         [](Pilot& pilot) {
             pilot.Tap("ShopOverlay.coinIAP[1]");
             WhenSeen(pilot, "PAY");
         },
     .amounts = {{Currency::Coins, "/fulfillmentData/cur3"}, {Currency::Diamonds, "/fulfillmentData/cur4", 32}},
     .prizeScreen = "RewardOverlay"},
    BriefcaseRoute("BronzeBriefcase", "briefcase-bronze", "BRONZE BRIEFCASE"),
    BriefcaseRoute("SilverBriefcase", "briefcase-silver", "SILVER BRIEFCASE"),
    BriefcaseRoute("GoldBriefcase", "briefcase-gold", "GOLD BRIEFCASE"),
    {.name = "MysteryGift",
     .before = Staged(R"({"mysteryGifts": [10, 10]})", GiftOffered),
     .call = "mystery-gift",
     .make = Tapped({"TAP TO CLAIM"}),
     .amounts = CoinsAndDiamonds("/data/items"),
     .besides = DiamondsBesides("/data/items")},
    {.name = "LevelUpMysteryGift",
     .before = Staged(NearALevel(34), Machine()),
     .call = "POST slots/",
     .make = LosingSpin,
     .amounts = CoinsAndDiamonds("/data/mysteryBoxData/box/items"),
     .traits = payment | earlierPaymentFlies,
     .held = SpinBalances,
     .alsoShown = {"YOUR REWARD:", "YOUR VIP REWARD:"},
     .besides = DiamondsBesides("/data/mysteryBoxData/box/items")},
    {.name = "HotSquare",
     .before = HotSquareOf("cur3", 500),
     .call = "bingo/rewards/",
     .make = DaubTheFirstCard,
     .amounts = {{.currency = Currency::Coins, .pointer = "/data/cur3", .paidAsGiven = false}}},
    {.name = "HotSquareDiamonds",
     .before = HotSquareOf("cur4", 5),
     .call = "bingo/rewards/",
     .make = DaubTheFirstCard,
     .amounts = {{Currency::Diamonds, "/data/cur4", 32}}},
    {.name = "BingoWinnersPrize",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             BingoPlay::Join(pilot, 1, R"({"ballSeconds": 30, "rivalCalls": [], "hotSquares": []})");
             BingoPlay::UntilBall(pilot, 1);
         },
     .call = "",
     .make = [](Pilot&) {},
     .amounts = {{Currency::Coins, "/prize/cur3"}, {Currency::Diamonds, "/prize/cur4", 32}},
     .expectNoWin = NoBingoPrizeNorOwnRowPrize,
     .spoil = RoundEndsWithAPrize,
     .payInFull =
         [](sandbox::Player& player, int64_t coins) {
             player.coins += coins;
             player.diamonds += bingoPrize["cur4"].get<int64_t>();
         }},
    {.name = "SpinBalance",
     .before =
         [](Pilot& pilot) {
             Lobby(pilot);
             SlotsPlay::Enter(pilot, Theme::SushiRoll);
         },
     .call = "POST slots/",
     .make = LosingSpin,
     .amounts = {{Currency::Coins, "/data/coins"}, {Currency::Diamonds, "/data/diamonds", 32}},
     .traits = balance | takesEffect},
    {.name = "Unlock",
     .before = Staged(R"({"player": {"level": 2, "diamonds": 100000}})", Selection),
     .call = "slots/unlock/",
     .make = Unlock,
     .amounts = {{Currency::Diamonds, "/cur4", 32}},
     .traits = balance},
    {.name = "TournamentBuyIn",
     .before = TournamentCards,
     .call = "tournaments/buyin/",
     .make = BuyIn,
     .amounts = {{Currency::Coins, "/data/cur3"}, {Currency::Tickets, "/data/prizeCards/0/numCards", 32}},
     .traits = balance,
     .held = [](Pilot& pilot, int64_t) -> Json {
         const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
         return {{"/data/cur3", backend.coins},
                 {"/data/cur4", backend.diamonds},
                 {"/data/prizeCards/0/numCards", backend.tickets}};
     }},
};

/// The app once more, in a process of its own, over the data folder of the one in this process.
struct Restartable {
    const PilotProcess restarted{"--player veteran"};
};

class RefusedPaymentJourney : private Restartable, public AppTest, public testing::WithParamInterface<Row> {
protected:
    RefusedPaymentJourney() : AppTest({.dataDirectory = restarted.DataDirectory(), .player = "veteran"}) {}

    /// Starts the app again while the one in this process waits, and gives what it showed.
    std::string Restart(const std::string& script) const {
        pilot.KeepClock();
        return restarted.Run(script);
    }

    /// Stages the reply, with the row's amount spoilt or paid in full, and notes what there is before it. Whether the
    /// backend does the call's work: a reply that is paid whole is the backend's own, but for the coins that it says;
    /// a spin's, whose balances hold what it pays, holds what the backend held and those coins.
    bool StageTheReply() {
        const Row& row = GetParam();
        const bool applied = !Route().spoil && (Route().traits & takesEffect || (row.Pays() && !Route().held));
        Json changes = row.Changes();
        Json set = Route().held ? Route().held(pilot, Route().traits & balance ? 0 : Paid()) : Json::object();
        if (!applied && !row.Pays()) set.update(Route().besides);
        set.update(changes["set"]);
        changes["set"] = set;
        Baseline();
        if (Route().spoil) {
            Route().spoil(pilot, changes);
        } else {
            Json fault = {{"route", Addressed(Route().call)}, {"applied", applied}};
            fault.update(changes);
            pilot.Stage({{"sandbox", {{"fault", fault}}}});
        }
        return applied;
    }

    /// Once the reply has come, the backend does what the app does: charges for the call, and pays the coins that the
    /// reply says in place of those that it paid.
    void TheBackendFollows(bool applied) {
        const Row& row = GetParam();
        const Json unspoilt = Route().spoil ? Json() : pilot.Backend().Sent(Addressed(Route().call)).back().unspoilt;
        const int64_t instead = row.Pays() && applied && !(Route().traits & balance)
                                    ? unspoilt.value(Json::json_pointer(row.amount.pointer), int64_t{0})
                                    : 0;
        pilot.Backend().Edit([&](sandbox::World& world) {
            sandbox::Player& player = world.CurrentPlayer();
            if (Route().charge && !applied) Route().charge(player);
            if (!row.Pays()) return;
            if (Route().payInFull)
                Route().payInFull(player, Paid());
            else
                player.coins = Route().traits & balance ? Paid() : player.coins + Paid() - instead;
        });
    }

    int64_t Paid() const { return GetParam().Pays() ? pastThirtyTwoBits : 0; }

    /// What there is before the reply, which it does not make.
    void Baseline() {
        m_seen.clear();
        m_before = Shown();
        m_flying = Flying();
        m_prizeScreenGone = !*Route().prizeScreen || !pilot.Sees(Route().prizeScreen);
        m_pendingShown = false;
    }

    /// What the screen shows that a refused payment must not: the amount in any of its forms, an award of nothing or
    /// of what the wallet refused, a prize screen, a reward on its way to the top bar.
    void Look() {
        static const std::array awards{"You've been awarded", "YOUR REWARD:", "YOUR VIP REWARD:", "YOUR PURCHASE:"};
        const std::vector<std::string> readings = GetParam().Readings();
        for (const std::string& text : Shown()) {
            m_pendingShown = m_pendingShown || Text::Contains(text, "at a later time");
            for (const std::string& reading : readings)
                if (ShowsNumber(text, reading)) m_seen.insert("the text \"" + text + "\"");
            if (m_before.contains(text) || std::ranges::count(Route().alsoShown, text) > 0) continue;
            const bool nothing =
                text.starts_with("0 ") || Text::Contains(text, "awarded 0 ") || Text::Contains(text, "Pays 0 ");
            const bool awarded =
                std::ranges::any_of(awards, [&](const char* award) { return Text::Contains(text, award); });
            if (nothing || awarded) m_seen.insert("the text \"" + text + "\"");
        }
        if (*Route().prizeScreen) {
            const bool sees = pilot.Sees(Route().prizeScreen);
            if (sees && m_prizeScreenGone) m_seen.insert(std::string("the screen ") + Route().prizeScreen);
            m_prizeScreenGone = m_prizeScreenGone || !sees;
        }
        const std::set<const AnimationObject*> flying = Flying();
        if (!(Route().traits & earlierPaymentFlies) &&
            std::ranges::any_of(flying, [&](const AnimationObject* icon) { return !m_flying.contains(icon); }))
            m_seen.insert("a reward flying to the top bar");
        m_flying = flying;
    }

    void Watch(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            pilot.Wait(0.1);
            Look();
        }
    }

    std::set<std::string> m_seen;
    bool m_pendingShown = false;

private:
    const PayingRoute& Route() const { return *GetParam().route; }

    /// The texts on screen but the top bar's counters, which move with the wallet.
    std::multiset<std::string> Shown() const {
        const std::vector<std::string> texts = pilot.Texts();
        std::multiset<std::string> shown(texts.begin(), texts.end());
        for (const char* counter : counters)
            for (const std::string& text : pilot.Texts(counter))
                if (const auto found = shown.find(text); found != shown.end()) shown.erase(found);
        return shown;
    }

    std::set<const AnimationObject*> Flying() const {
        std::set<const AnimationObject*> flying;
        const auto loader = GameLoader::Instance();
        if (!loader) return flying;
        const auto layer = loader->GetNode().GetComponentInChildren<FlyInLayer>();
        for (const auto& icon : layer->GetNode().GetComponentsInChildren<AnimationObject>())
            if (icon->IsActive()) flying.insert(&*icon);
        return flying;
    }

    std::multiset<std::string> m_before;
    std::set<const AnimationObject*> m_flying;
    bool m_prizeScreenGone = true;
};

// A reply whose amount cannot be read whole, or that the wallet cannot take, pays nothing of what it brings: nothing of
// it shows or flies, the screen says that the payment is pending, and the wallet is the backend's, also once the app
// has started again. A balance that a reply cannot set leaves the wallet as it was. 4,294,967,297 coins are paid in
// full.
TEST_P(RefusedPaymentJourney, PaysAllOrNothingAndShowsOnlyWhatIsPaid) {
    const Row& row = GetParam();
    const PayingRoute& route = *row.route;
    route.before(pilot);
    const bool applied = StageTheReply();
    route.make(pilot);
    const auto replied = [&] { return route.spoil || !pilot.Backend().Sent(Addressed(route.call)).empty(); };
    if (row.Pays() || (route.charge && !applied)) {
        pilot.Until("the reply", replied);
        TheBackendFollows(applied);
    }
    Watch(8);
    EXPECT_TRUE(replied()) << "the call was never made";
    pilot.TryTap("PromptOverlay.okayButton");
    Watch(3);
    if (route.expectNoWin && !row.Pays()) route.expectNoWin(pilot);
    // A mystery gift waits for its own tap.
    do
        GoOn(pilot, [this] { Look(); });
    while (pilot.TryTap("TAP TO CLAIM"));
    if (row.Pays()) {
        EXPECT_FALSE(m_pendingShown) << "said that a payment which it took is pending";
    } else {
        EXPECT_THAT(m_seen, IsEmpty());
        if (!(route.traits & balance)) EXPECT_TRUE(m_pendingShown) << "never said that the payment is pending";
    }

    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    const std::array<int64_t, 3> held{backend.coins, backend.diamonds, backend.tickets};
    EXPECT_THAT(CountersShown(pilot), testing::MatchesRegex(CountersReading(held)));
    const auto player = PlayerDataManager::Instance();
    EXPECT_EQ(static_cast<int64_t>(player->Coins()), backend.coins);
    EXPECT_EQ(player->Diamonds(), backend.diamonds);
    EXPECT_EQ(BingoDataManager::Instance()->NumberOfPrizeRoundCards(), backend.tickets);

    std::string script = R"(stage {"sandbox": {"dailyWheel": {"paused": true}}}
until MainLobbyOverlay
gone LoadingOverlay
wait 5
)";
    for (const char* counter : counters)
        script += fmt::format("texts {}\n", counter);
    EXPECT_THAT(Restart(script), ContainsRegex(CountersReading(held)));
}

INSTANTIATE_TEST_SUITE_P(EveryPayingRoute, RefusedPaymentJourney, testing::ValuesIn(Rows(routes)), RowName);

class SpinBalanceJourney : public AppTest {
protected:
    SpinBalanceJourney() : AppTest({.player = "veteran"}) {}
};

// A spin ends on its reply's balance; one of diamonds past what the wallet holds leaves them as they were, where
// 4,294,967,297 of them made 1.
TEST_F(SpinBalanceJourney, ABalancePastTheWalletsRangeLeavesItAsItWas) {
    Lobby(pilot);
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "lose");
    SlotsPlay::Finish(pilot);
    for (const int64_t diamonds : {int64_t{1} << 31, (int64_t{1} << 32) + 1, std::numeric_limits<int64_t>::max()}) {
        const int before = PlayerDataManager::Instance()->Diamonds();
        Json set = SpinBalances(pilot);
        set["/data/diamonds"] = diamonds;
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST slots/"}, {"set", set}}}}}});
        SlotsPlay::TapSpin(pilot, "lose");
        SlotsPlay::Finish(pilot);
        EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), before) << diamonds;
        EXPECT_THAT(pilot.Texts("TopBarHUD.m_diamondsText"), testing::ElementsAre(Grouped(before))) << diamonds;
    }
}

} // namespace
