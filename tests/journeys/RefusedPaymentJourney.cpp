#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "sandbox/players/Levels.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Tools.h"
#include "tests/journeys/ReplyFaults.h"
#include "tools/pilot/BingoPlay.h"

#include <deque>
#include <limits>

namespace {

using namespace replyfaults;
using testing::ContainsRegex;
using testing::IsEmpty;

constexpr int64_t refusedCoins = -4321;
constexpr int refusedTickets = -3;

/// A path to a payment, which the reply in place of the backend's makes less than nothing.
struct RefusedPayment {
    const char* name;
    /// Where the player is before the call, with nothing spoilt yet.
    std::function<void(Pilot&)> before;
    /// Part of "METHOD address", and the reply that it gets. The backend does none of the call's work.
    const char* call;
    std::function<Json(Pilot&)> reply;
    /// The player's taps that make the call and take what it brings.
    std::function<void(Pilot&)> make;
    /// The screen that shows such a prize, which must not open.
    const char* prizeScreen = "";
    /// What else must show no win once the reply has come.
    std::function<void(Pilot&)> expectNoWin = [](Pilot&) {};
    /// The reply's other amounts, and their sums with what the screen showed before, which must not show either.
    std::vector<int64_t> unpaid = {};
};

void PrintTo(const RefusedPayment& path, std::ostream* out) {
    *out << path.name;
}

Json Data(Json data) {
    return {{"status", true}, {"data", std::move(data)}};
}

/// The last reply that the backend gave to these calls, to be given again with changes.
Json LastReply(Pilot& pilot, const char* call) {
    return pilot.Backend().Sent(call).back().reply;
}

/// A spin's last reply again, as one that takes nothing and pays nothing but what is changed, and ends on the
/// backend's balances.
Json SpinAgain(Pilot& pilot) {
    Json reply = LastReply(pilot, "POST slots/");
    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    Json& data = reply["data"];
    data["coins"] = backend.coins;
    data["diamonds"] = backend.diamonds;
    data["winAmount"] = 0;
    data["droppedDiamonds"] = 0;
    return reply;
}

void TheWheelsTurn(Pilot& pilot) {
    pilot.Launch();
    pilot.Until("the end of loading", [&pilot] { return pilot.Sees("PromptOverlay") || pilot.Sees("DAILY BONUS"); });
    if (!pilot.Sees("FreeSpinOverlay")) return;
    pilot.Until("the wheel has stopped",
                [] { return FreeSpinOverlay::Exist()->GetNode().Get<Node>("m_collectPanel").ActiveSelf(); });
    pilot.Tap("FreeSpinOverlay.m_claimBtn");
}

void LevelUpDoubled(Pilot& pilot) {
    SlotsPlay::TapSpin(pilot, "lose");
    WhenSeen(pilot, "Watch Ad");
    Video(pilot);
}

void BingoWithCashOnly(Pilot& pilot) {
    Lobby(pilot);
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur1", "value": 1, "location": "B3"}]})");
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Stage({{"sandbox", {{"endBingo", true}}}});
    pilot.Until("ClaimCashPromptOverlay");
}

const RefusedPayment paths[] = {
    {"ShopVideo", Shop("m_freeCoinsToggle"), "SHOP_COINS", [](Pilot&) { return Data({{"totalPrize", refusedCoins}}); },
     [](Pilot& pilot) {
         pilot.Tap("Watch a video");
         Video(pilot);
     },
     "ResultOverlay"},
    {"LobbyBonus", Lobby, "FREE_COINS_LOBBY",
     [](Pilot&) { return Data({{"status", true}, {"rewardData", {{"totalPrize", refusedCoins}}}}); },
     [](Pilot& pilot) { pilot.Tap("TopBarHUD.m_freeCoinsButton"); }, "ResultOverlay"},
    {"PiggyBank", Staged(R"({"piggyBank": {"percent": 100}})", Machine(R"({"PiggyBankAutoOpen": false,
        "PiggyBankUseRewarded": false, "PiggyBankDoublePromptEnable": false})")),
     "/PIGGYBANK", [](Pilot&) { return Data({{"totalPrize", refusedCoins}}); },
     [](Pilot& pilot) { pilot.Tap("Piggy bank"); }, "ResultOverlay"},
    {"PromoCode", Lobby, "POST promocodes/",
     [](Pilot&) { return Json{{"status", true}, {"promoData", {{{"cur3", refusedCoins}}}}}; },
     [](Pilot& pilot) { pilot.Link("brivanacasino://?action=promo&arg1=WELCOME"); }, "RewardOverlay"},
    {"DailyWheel", [](Pilot& pilot) { pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true}}})"); }, "DAILY_BONUS",
     [](Pilot&) {
         std::vector<int64_t> prizes(12, 25000);
         prizes[3] = refusedCoins;
         return Data({{"status", true},
                      {"rewardData",
                       {{"prizeValue", refusedCoins},
                        {"totalPrize", refusedCoins},
                        {"prizeList", prizes},
                        {"multiplier", "x1"},
                        {"entriesMultiplier", "x1"}}}});
     },
     TheWheelsTurn, "FreeSpinOverlay"},
    {"LevelUpDouble",
     Staged(fmt::format(R"({{"player": {{"level": 6, "exp": {}}}}})", sandbox::ExperienceToLeave(6) - 1), Machine()),
     "LEVEL_UP_DOUBLE", [](Pilot&) { return Data({{"totalPrize", refusedCoins}}); }, LevelUpDoubled, "",
     [](Pilot& pilot) {
         const int64_t level = LastReply(pilot, "POST slots/")["data"]["levelUpRewards"]["cur3"];
         EXPECT_THAT(pilot.Texts("LevelUpOverlay.m_prizeText"),
                     testing::ElementsAre(Tools::ConvertChips(static_cast<uint64_t>(level))));
     }},
    {"GoldenTicketJackpot",
     [](Pilot& pilot) {
         Lobby(pilot);
         SlotsPlay::Enter(pilot, Theme::Fairy);
         SlotsPlay::TapSpin(pilot, {{"kind", "jackpot"}, {"jackpot", "BINGO_P_CARD"}});
         GoOn(pilot);
         SlotsPlay::Finish(pilot);
     },
     "POST slots/",
     [](Pilot& pilot) {
         Json reply = SpinAgain(pilot);
         reply["jackpotData"]["jackpotShowValue"] = refusedTickets;
         return reply;
     },
     [](Pilot& pilot) { SlotsPlay::TapSpin(pilot); }, "CashPrizeRevealOverlay"},
    {"BingoCashSwapped", BingoWithCashOnly, "cashwins/convert/",
     [](Pilot&) { return Json{{"status", true}, {"convertedData", {{"cur1", 1}, {"cur3", refusedCoins}}}}; },
     [](Pilot& pilot) {
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
     },
     "RewardOverlay",
     [](Pilot& pilot) {
         EXPECT_THAT(Text::Join(pilot.Texts("BingoResultsController.rewards"), " | "),
                     testing::Not(ContainsRegex("[0-9]")));
     }},
    {"SpinLevelAndGift",
     [](Pilot& pilot) {
         Lobby(pilot);
         SlotsPlay::Enter(pilot, Theme::SushiRoll);
         SlotsPlay::TapSpin(pilot, "lose");
         SlotsPlay::Finish(pilot);
     },
     "POST slots/",
     [](Pilot& pilot) {
         Json reply = SpinAgain(pilot);
         Json& data = reply["data"];
         const int level = PlayerDataManager::Instance()->Level() + 1;
         data["playerLevel"] = level;
         data["levelUpRewards"] = {{"cur3", refusedCoins}, {"cur4", 0}, {"newLevel", level}};
         data["mysteryBoxData"] = {{"show", true},
                                   {"box", {{"items", {{{"category", "cur3"}, {"value", refusedCoins}}}}}}};
         return reply;
     },
     [](Pilot& pilot) { SlotsPlay::TapSpin(pilot); }},
};

/// A reply that spoils one part of its payment and holds a good other part, of which nothing may be paid.
struct Parts {
    const char* spoilt;
    int64_t coins;
    int64_t diamonds;
};
constexpr Parts spoiltParts[] = {{"Coins", refusedCoins, 4'567}, {"Diamonds", 560'000, refusedCoins}};

/// A path whose reply pays coins and diamonds together, once with each of them spoilt. `shownBefore` is what the
/// screen shows already, which the reply's parts must not be added to.
std::vector<RefusedPayment> EachPartSpoilt(const RefusedPayment& path, std::function<Json(Pilot&, Parts)> reply,
                                           Parts shownBefore = {}) {
    std::vector<RefusedPayment> paths;
    for (const Parts& parts : spoiltParts) {
        RefusedPayment spoilt = path;
        static std::deque<std::string> names;
        spoilt.name = names.emplace_back(fmt::format("{}_Spoilt{}", path.name, parts.spoilt)).c_str();
        spoilt.reply = [reply, parts](Pilot& pilot) { return reply(pilot, parts); };
        spoilt.unpaid = {parts.coins, parts.diamonds};
        if (shownBefore.coins) spoilt.unpaid.push_back(shownBefore.coins + parts.coins);
        if (shownBefore.diamonds) spoilt.unpaid.push_back(shownBefore.diamonds + parts.diamonds);
        paths.push_back(std::move(spoilt));
    }
    return paths;
}

void BuyBronzeBriefcase(Pilot& pilot) {
    pilot.Tap("BRONZE BRIEFCASE");
    pilot.Tap("GachaConfirmOverlay.buyButton");
}

void CollectLevelsGift(Pilot& pilot) {
    SlotsPlay::TapSpin(pilot);
    pilot.Until("LevelUpOverlay");
    pilot.Tap("LevelUpOverlay.m_collectBtn");
    WhenSeen(pilot, "TAP TO CLAIM");
    pilot.TryTap("TAP TO CLAIM");
}

void DoublePromo(Pilot& pilot) {
    pilot.Link("brivanacasino://?action=promo&arg1=WELCOME");
    WhenSeen(pilot, "Watch Ad");
    Video(pilot);
}

/// What the sandbox's code WELCOME gives.
constexpr Parts welcome{"", 500'000, 10};

std::vector<RefusedPayment> WholePaths() {
    const auto briefcase = [](Pilot&, Parts parts) {
        return Data(
            {{"status", true},
             {"items",
              {{{"category", "cur3"}, {"value", parts.coins}}, {{"category", "cur4"}, {"value", parts.diamonds}}}}});
    };
    const auto levelsGift = [](Pilot& pilot, Parts parts) {
        Json reply = SpinAgain(pilot);
        Json& data = reply["data"];
        const int level = PlayerDataManager::Instance()->Level() + 1;
        data["playerLevel"] = level;
        data["levelUpRewards"] = {{"cur3", 0}, {"cur4", 0}, {"newLevel", level}};
        data["mysteryBoxData"] = {
            {"show", true},
            {"box",
             {{"items",
               {{{"category", "cur3"}, {"value", parts.coins}}, {{"category", "cur4"}, {"value", parts.diamonds}}}}}}};
        return reply;
    };
    // Each gift brings one part, as friends' gifts would; a good gift's coins must not hide a spoilt one's.
    const auto claimAll = [](Pilot&, Parts parts) {
        return Json{{"status", true},
                    {"giftData",
                     {{{"playerId", "friend-1"}, {"cur3", parts.coins}, {"cur4", 0}},
                      {{"playerId", "friend-2"}, {"cur3", 0}, {"cur4", parts.diamonds}},
                      {{"playerId", "friend-3"}, {"cur3", 560'000}, {"cur4", 0}}}}};
    };
    const auto promoDouble = [](Pilot&, Parts parts) {
        return Data({{"promoData", {{{"cur3", parts.coins}, {"cur4", parts.diamonds}}}}});
    };
    const auto showsTheFirstHalf = [](Pilot& pilot) {
        EXPECT_THAT(pilot.Texts("RewardOverlay.rewardDisplay"),
                    testing::Contains(testing::HasSubstr(Tools::ConvertChips(welcome.coins))));
    };
    std::vector<RefusedPayment> paths;
    for (const auto& each : {
             EachPartSpoilt({"Briefcase", Shop("m_briefCaseToggle"), "POST purchase/", {}, BuyBronzeBriefcase},
                            briefcase),
             EachPartSpoilt({"LevelsGift",
                             [](Pilot& pilot) {
                                 Machine(R"({"LevelUpDoublePromptEnable": "false"})")(pilot);
                                 SlotsPlay::TapSpin(pilot, "lose");
                                 SlotsPlay::Finish(pilot);
                             },
                             "POST slots/",
                             {},
                             CollectLevelsGift},
                            levelsGift),
             EachPartSpoilt({"GiftsClaimAll",
                             Inbox,
                             "gifts/claim/all/",
                             {},
                             [](Pilot& pilot) { pilot.Tap("CLAIM GIFTS"); },
                             "RewardOverlay"},
                            claimAll),
             EachPartSpoilt({"PromoDouble", Lobby, "PROMO_CODE_DOUBLE", {}, DoublePromo, "", showsTheFirstHalf},
                            promoDouble, welcome),
         })
        std::ranges::move(each, std::back_inserter(paths));
    return paths;
}

/// The app once more, in a process of its own, over the data folder of the one in this process.
struct Restartable {
    const PilotProcess restarted{"--player veteran"};
};

class RefusedPaymentJourney : private Restartable, public AppTest, public testing::WithParamInterface<RefusedPayment> {
protected:
    RefusedPaymentJourney() : AppTest({.dataDirectory = restarted.DataDirectory(), .player = "veteran"}) {}

    /// Starts the app again while the one in this process waits, and gives what it showed.
    std::string Restart(const std::string& script) const {
        pilot.KeepClock();
        return restarted.Run(script);
    }

    /// What the screen shows that a refused payment must not: the amount in any of its forms, an award, a prize
    /// screen, a flying reward.
    void Look() {
        std::vector<std::string> amounts = {"You've been awarded"};
        std::vector<int64_t> unpaid = GetParam().unpaid;
        unpaid.push_back(refusedCoins);
        for (const int64_t amount : unpaid)
            amounts.insert(amounts.end(),
                           {Grouped(amount), Grouped(-amount), Tools::ConvertChips(static_cast<uint64_t>(amount)),
                            Grouped(static_cast<uint64_t>(amount)), std::to_string(std::abs(amount))});
        for (const std::string& text : pilot.Texts())
            for (const std::string& amount : amounts)
                if (Text::Contains(text, amount)) m_seen.insert("the text \"" + text + "\"");
        if (*GetParam().prizeScreen && pilot.Sees(GetParam().prizeScreen))
            m_seen.insert(std::string("the screen ") + GetParam().prizeScreen);
    }

    void LookForFlights() {
        const auto layer = GameLoader::Instance()->GetNode().GetComponentInChildren<FlyInLayer>();
        for (const auto& icon : layer->GetNode().GetComponentsInChildren<AnimationObject>())
            if (icon->IsActive()) m_seen.insert("a reward flying to the top bar");
    }

    void Watch(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            pilot.Wait(0.1);
            Look();
            LookForFlights();
        }
    }

    std::set<std::string> m_seen;
};

// The wallet refuses a reply that pays less than nothing: the screen that asked shows no prize and flies nothing,
// says that the payment is pending, and the wallet is the backend's, also once the app has started again.
TEST_P(RefusedPaymentJourney, ShowsNoPrizeAndKeepsTheBackendsWallet) {
    const RefusedPayment& path = GetParam();
    path.before(pilot);
    const Json reply = path.reply(pilot);
    const std::string call = Addressed(path.call);
    pilot.Stage({{"sandbox", {{"fault", {{"route", call}, {"body", reply}}}}}});
    m_seen.clear();

    path.make(pilot);
    Watch(8);
    EXPECT_FALSE(pilot.Backend().Sent(call).empty()) << "the call was never made";
    EXPECT_TRUE(pilot.Sees("at a later time")) << Text::Join(pilot.Texts(), " | ");
    pilot.TryTap("PromptOverlay.okayButton");
    Watch(3);
    path.expectNoWin(pilot);
    // A mystery gift waits for its own tap.
    do
        GoOn(pilot, [this] { Look(); });
    while (pilot.TryTap("TAP TO CLAIM"));
    EXPECT_THAT(m_seen, IsEmpty());

    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    const std::array<int64_t, 3> held{backend.coins, backend.diamonds, backend.tickets};
    EXPECT_THAT(CountersShown(pilot), testing::MatchesRegex(CountersReading(held)));
    EXPECT_EQ(static_cast<int64_t>(PlayerDataManager::Instance()->Coins()), backend.coins);

    std::string script = R"(stage {"sandbox": {"dailyWheel": {"paused": true}}}
until MainLobbyOverlay
gone LoadingOverlay
wait 5
)";
    for (const char* counter : counters)
        script += fmt::format("texts {}\n", counter);
    EXPECT_THAT(Restart(script), ContainsRegex(CountersReading(held)));
}

INSTANTIATE_TEST_SUITE_P(EachPath, RefusedPaymentJourney, testing::ValuesIn(paths),
                         [](const auto& info) { return std::string(info.param.name); });
// Whole or not at all: a reply that spoils one part pays none of the others.
INSTANTIATE_TEST_SUITE_P(EachPart, RefusedPaymentJourney, testing::ValuesIn(WholePaths()),
                         [](const auto& info) { return std::string(info.param.name); });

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
        Json reply = SpinAgain(pilot);
        reply["data"]["diamonds"] = diamonds;
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST slots/"}, {"body", reply}}}}}});
        SlotsPlay::TapSpin(pilot);
        SlotsPlay::Finish(pilot);
        EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), before) << diamonds;
        EXPECT_THAT(pilot.Texts("TopBarHUD.m_diamondsText"), testing::ElementsAre(Grouped(before))) << diamonds;
    }
}

} // namespace
