/*
 * Checks that a payment which is negative or too large for its counter is refused as a whole,
 * whether it is made directly on the wallet or the bingo store or arrives in a server reply. Most
 * tests take a snapshot of the wallet, make the payment and compare the next snapshot with the
 * first, where a refusal may differ only by one more line in the log. Replies are prepared with
 * Answer before the screen that asks for them is opened. Prompts and overlays are cleared away
 * between payments, so that one case does not cover the next.
 */
#include "bingo/round/HotSquareClaim.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaOverlay.h"
#include "player/levels/LevelUpOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "tests/support/BingoRoundTest.h"
#include "tests/support/Recorded.h"

#include <limits>

namespace {

using namespace testing;

/// A payment below zero of any currency is a spoilt reply: none of it is taken, and it is logged once.
class RefusedPaymentTest : public BingoRoundTest {
protected:
    // A snapshot of all that a payment could touch. Comparing it whole means that a change in one
    // figure cannot hide behind a correct one in another, and PrintTo makes a failed comparison
    // readable.
    struct Wallet {
        uint64_t coins;
        int diamonds;
        int64_t creditedCoins;
        int64_t creditedDiamonds;
        size_t logged;
        bool operator==(const Wallet&) const = default;
        friend void PrintTo(const Wallet& wallet, std::ostream* out) {
            *out << fmt::format("{} coins and {} diamonds, {} and {} credited, {} refusals logged", wallet.coins,
                                wallet.diamonds, wallet.creditedCoins, wallet.creditedDiamonds, wallet.logged);
        }
    };

    // The figures are filled by position, so their order here has to match the fields of Wallet.
    static Wallet Now() {
        const auto credited = Player()->Credited();
        return {Player()->Coins(), Player()->Diamonds(), credited.coins, credited.diamonds, Refusals()};
    }
    // Counts over the whole recording and is never reset, so tests compare it with an earlier
    // count and not with zero.
    static size_t Refusals() {
        return std::ranges::count_if(Recorded("analytics", "log"),
                                     [](const std::string& line) { return Text::Contains(line, "refused"); });
    }
    /// Once the counters have had time to move.
    void ExpectRefusedOnce(const Wallet& before, const std::string& what) {
        pilot.Wait(2);
        // Apart from the one log line the two snapshots must be equal. The labels are checked too,
        // since a counter could have moved on screen although the wallet did not.
        Wallet expected = before;
        ++expected.logged;
        EXPECT_EQ(Now(), expected) << what;
        EXPECT_EQ(TopBarHUD::Instance()->m_coinsText.Text(), Grouped(before.coins)) << what;
        EXPECT_THAT(pilot.Texts("TopBarHUD.m_diamondsText"), ElementsAre(Grouped(before.diamonds))) << what;
    }
};

TEST_F(RefusedPaymentTest, TheWalletTakesNoPartOfAPaymentBelowZero) {
    // The last two mix a good amount with a bad one: the 500 coins or the 7 diamonds must not be
    // paid while the other half is refused.
    const std::pair<int64_t, int> payments[] = {{-1, 0}, {0, -1}, {500, -1}, {-500, 7}};
    for (const auto& [coins, diamonds] : payments) {
        const Wallet before = Now();
        EXPECT_FALSE(Player()->Credit(coins, diamonds));
        ExpectRefusedOnce(before, Format("{0} coins, {1} diamonds", coins, diamonds));
    }

    const Wallet before = Now();
    EXPECT_TRUE(Player()->Credit(500, 7));
    // Zero is not below zero, so an empty payment is accepted and leaves neither a change nor a
    // log line.
    EXPECT_TRUE(Player()->Credit(0, 0));
    EXPECT_EQ(Now(), (Wallet{before.coins + 500, before.diamonds + 7, before.creditedCoins + 500,
                             before.creditedDiamonds + 7, before.logged}));
}

TEST_F(RefusedPaymentTest, TheBingoStoreTakesNoGoldenTicketsBelowZero) {
    const int held = Bingo()->NumberOfPrizeRoundCards();
    const size_t logged = Refusals();
    // The return value is the number of tickets taken, so a refusal gives 0 and not the amount
    // asked for.
    EXPECT_EQ(Bingo()->CreditCards(-2, held), 0);
    pilot.Wait(2);
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), held);
    EXPECT_EQ(Refusals(), logged + 1);
    // The label may carry a slash and a second number after the count, and both forms are
    // accepted.
    EXPECT_THAT(pilot.Texts("TopBarHUD.goldenTicketText"), ElementsAre(MatchesRegex(Format("{0}(/[0-9]+)?", held))));

    EXPECT_EQ(Bingo()->CreditCards(2, held), 2);
    // The two tickets arrive after the refusal and the log stays as it was, so a refused payment
    // does not block the next one.
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), held + 2);
    EXPECT_EQ(Refusals(), logged + 1);
}

TEST_F(RefusedPaymentTest, NoReplyPaysBelowZeroThroughItsScreen) {
    // Hands back a function instead of acting at once, so that the reply is set only when its turn
    // comes in the loop, after the snapshot. The amount comes from the square and the currency
    // from the reply: cur3 is coins and cur4 diamonds.
    const auto claimSquare = [this](const char* square, const char* reply) {
        return [this, square, reply] {
            Answer("POST bingo/rewards", reply);
            HotSquareClaim({.bingoId = "r"}, FromJsonText<BingoDetailsHotSquareDataModel>(square),
                           std::make_shared<PrizeDataModel>())
                .Post();
        };
    };
    const auto openBriefcase = [this](const char* items) {
        return [this, items] {
            // Doubled braces come out of Format as single ones, leaving {0} as the only place that
            // is filled.
            Answer("POST purchase/", Format(R"({{"items": {0}}})", items));
            GachaOverlay::Instance()->OpenBriefcase(1, true, {});
        };
    };
    // Each of these rewards pairs a negative amount with a good one, so the whole must be refused.
    // The prompt is answered first, and only then is the level's own button tapped.
    const auto levelUp = [this](const char* reward) {
        return [this, reward] {
            LevelUpOverlay::Instance()->Open(FromJsonText<LevelUpOverlay::Reward>(reward), std::nullopt, std::nullopt);
            pilot.Tap("PromptOverlay.okayButton");
            pilot.Tap("LevelUpOverlay.m_collectBtn");
        };
    };
    const std::pair<const char*, std::function<void()>> replies[] = {
        {"hot square's coins", claimSquare(R"({"value": -40})", R"({"cur3": 1})")},
        {"hot square's diamonds", claimSquare(R"({"value": -4})", R"({"cur4": 1})")},
        {"briefcase's coins", openBriefcase(R"([{"category": "cur3", "value": -100}])")},
        {"briefcase's diamonds", openBriefcase(R"([{"category": "cur4", "value": -2}])")},
        {"level's coins", levelUp(R"({"cur3": -10, "cur4": 2, "newLevel": 901})")},
        {"level's diamonds", levelUp(R"({"cur3": 10, "cur4": -3, "newLevel": 902})")},
        {"lobby's bonus coins",
         [this] {
             Answer("POST rewards", R"({"status": true, "rewardData": {"totalPrize": -500}})");
             pilot.Tap("TopBarHUD.m_freeCoinsButton");
         }},
    };
    // The snapshot is taken anew for each reply, so the log lines of earlier refusals are already
    // counted in it.
    for (const auto& [what, pay] : replies) {
        const Wallet before = Now();
        pay();
        ExpectRefusedOnce(before, what);
        // Not each of these payments opens the briefcase screen, so the button is tapped only when
        // it is there.
        if (GachaOverlay::IsShown()) pilot.Tap("GachaOverlay.collectButton");
        pilot.UntilGone("GachaOverlay");
        // Each message waits for the one before it to be answered.
        while (PromptOverlay::IsShown() && !PromptOverlay::Exist()->IsClosing()) {
            pilot.Wait(0.5);
            pilot.Tap("PromptOverlay.okayButton");
        }
    }
}

/// Past what a counter holds: no wider than 32 bits, 32 bits and one, and the largest 64-bit value. Coins are counted
/// in 64 bits, diamonds and golden tickets in 32.
constexpr int64_t pastInt = int64_t{1} << 31;
// Cut down to 32 bits this would become 1, a believable payment. A narrowing on the way would
// therefore pay a small amount instead of being refused, and the checks would catch it.
constexpr int64_t pastUint = (int64_t{1} << 32) + 1;
constexpr int64_t most = std::numeric_limits<int64_t>::max();

TEST_F(RefusedPaymentTest, TheWalletTakesAnAmountWholeOrNotAtAll) {
    // The amounts are 64 bits wide for both currencies, so that the table itself does not narrow
    // what it is meant to test.
    struct Case {
        int64_t coins;
        int64_t diamonds;
        bool taken;
    };
    // The largest coin payment is refused because every credit since the login is summed in 64 bits too.
    const Case cases[] = {{pastInt, 0, true},   {pastUint, 0, true}, {most, 0, false},    {0, pastInt, false},
                          {0, pastUint, false}, {0, most, false},    {1, pastUint, false}};
    for (const auto& [coins, diamonds, taken] : cases) {
        const Wallet before = Now();
        EXPECT_EQ(Player()->Credit(coins, diamonds), taken) << coins << " coins, " << diamonds << " diamonds";
        if (!taken) {
            ExpectRefusedOnce(before, Format("{0} coins, {1} diamonds", coins, diamonds));
            continue;
        }
        // An accepted payment is judged by the whole snapshot as well: the coins and their
        // credited sum rise by the same amount, and diamonds and log stay as they were.
        EXPECT_EQ(Now(), (Wallet{before.coins + static_cast<uint64_t>(coins), before.diamonds,
                                 before.creditedCoins + coins, before.creditedDiamonds, before.logged}));
    }

    // Diamonds up to the top of their count, and not one more.
    const int room = std::numeric_limits<int>::max() - Player()->Diamonds();
    EXPECT_TRUE(Player()->Credit(0, room));
    EXPECT_EQ(Player()->Diamonds(), std::numeric_limits<int>::max());
    const Wallet full = Now();
    EXPECT_FALSE(Player()->Credit(0, 1));
    ExpectRefusedOnce(full, "one diamond past the top");
    // What a spin shows early stops there too.
    Player()->AddDiamonds(1);
    EXPECT_EQ(Player()->Diamonds(), std::numeric_limits<int>::max());
}

TEST_F(RefusedPaymentTest, TheBingoStoreTakesNoGoldenTicketsPastItsCount) {
    const int held = Bingo()->NumberOfPrizeRoundCards();
    size_t logged = Refusals();
    // The last amount fits the counter by itself and is refused only because it comes on top of
    // the tickets already held.
    for (const int64_t tickets : {pastInt, pastUint, most, int64_t{std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(Bingo()->CreditCards(tickets, held), 0) << tickets;
        EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), held) << tickets;
        // Each refusal adds one line, so the expected count moves along with the loop.
        EXPECT_EQ(Refusals(), ++logged) << tickets;
    }
}

TEST_F(RefusedPaymentTest, NoReplyNarrowsAnAmountOnItsWayToTheWallet) {
    // Unlike the helpers of the test before, this one acts as soon as it is called, so the
    // snapshot has to be taken first.
    const auto claimSquare = [this](int64_t value, const char* currency) {
        Answer("POST bingo/rewards", Format(R"({{"{0}": 1}})", currency));
        HotSquareClaim({.bingoId = "r"},
                       FromJsonText<BingoDetailsHotSquareDataModel>(Format(R"({{"value": {0}}})", value)),
                       std::make_shared<PrizeDataModel>())
            .Post();
    };
    const auto openBriefcase = [this](int64_t value, const char* currency) {
        Answer("POST purchase/", Format(R"({{"items": [{{"category": "{0}", "value": {1}}}]}})", currency, value));
        GachaOverlay::Instance()->OpenBriefcase(1, true, {});
    };
    // Each lambda has a type of its own. Wrapping both in std::function gives the pairs one common
    // type, which the list needs.
    for (const auto& [what, pay] :
         {std::pair{"hot square", std::function(claimSquare)}, std::pair{"briefcase", std::function(openBriefcase)}}) {
        // For diamonds all three amounts are beyond the count, so none may be paid, not even in
        // part.
        for (const int64_t value : {pastInt, pastUint, most}) {
            const std::string where = Format("{0} of {1}", what, value);
            const Wallet before = Now();
            pay(value, "cur4");
            ExpectRefusedOnce(before, where + " diamonds");
            // The prompt is tapped away before the briefcase's button, and both screens must be
            // gone before the next amount is tried.
            pilot.TryTap("PromptOverlay.okayButton");
            pilot.UntilGone("PromptOverlay");
            if (GachaOverlay::IsShown()) pilot.Tap("GachaOverlay.collectButton");
            pilot.UntilGone("GachaOverlay");
        }
        // Coins are counted in 64 bits, so these are paid to the coin.
        for (const int64_t value : {pastInt, pastUint}) {
            const Wallet before = Now();
            pay(value, "cur3");
            pilot.Wait(2);
            // Compared to the exact coin, since a detour through a narrower or floating type would
            // give a slightly different sum.
            EXPECT_EQ(Player()->Coins(), before.coins + static_cast<uint64_t>(value)) << what << " of " << value;
            // Through its reveal to the summary.
            for (int step = 0; step < 10 && GachaOverlay::IsShown(); ++step)
                if (!pilot.TryTap("GachaOverlay.collectButton") && !pilot.TryTap("NEXT")) pilot.Wait(1);
            // Fails the test here if the steps above did not get through, instead of leaving the
            // screen in the way of the next amount.
            pilot.UntilGone("GachaOverlay");
        }
    }
}

} // namespace
