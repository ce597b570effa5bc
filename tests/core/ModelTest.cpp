#include "core/Amount.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

enum class Kind { Coins, Gems };

struct Reply {
    bool status = false;
    JSON_FIELDS(status)
};

struct Wallet : Reply {
    uint64_t coins = 0;
    int gems = 5;
    float cash = 0;
    Kind class_ = Kind::Coins;
    std::optional<std::vector<int>> reels;
    std::map<Kind, int> counts;
    std::vector<std::shared_ptr<Reply>> rows;
    JSON_FIELDS_AFTER(Reply, coins, gems, cash, class_, reels, counts, rows)
};

TEST(Model, RoundTripsInFieldOrderWithExactNumbers) {
    const std::string text = R"({"status":true,"coins":18446744073709551615,"gems":-2,"cash":0.1,"class":1,)"
                             R"("reels":[],"counts":{"Gems":2},"rows":[{"status":false}]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Wallet>(text)), text);
    EXPECT_FALSE(ToJson(Wallet()).contains("reels"));
}

TEST(Model, AcceptsLooseForms) {
    const auto wallet = FromJsonText<Wallet>(R"({"STATUS":"true","coins":"12","gems":3.0,"class":"Gems"})");
    EXPECT_EQ(std::tuple(wallet.status, wallet.coins, wallet.gems, wallet.class_), std::tuple(true, 12, 3, Kind::Gems));
}

TEST(Model, KeepsDefaultsForWhatIsUnusable) {
    const auto wallet = FromJsonText<Wallet>(
        R"({"status":[],"coins":-1,"gems":4294967296,"reels":null,"counts":{"Pearls":1},"rows":[null,7,{}]})");
    EXPECT_EQ(std::tuple(wallet.status, wallet.coins, wallet.gems), std::tuple(false, 0, 5));
    EXPECT_FALSE(wallet.reels);
    EXPECT_TRUE(wallet.counts.empty());
    EXPECT_EQ(wallet.rows.size(), 1U);
    EXPECT_EQ(FromJsonText<Wallet>("<html>502</html>").gems, 5);
}

// A number of a list that is there but cannot be read leaves the whole list unread, where it would have stood as a 0;
// a null keeps its place.
TEST(Model, RefusesWholeAListOfNumbersThatHoldsOneItCannotRead) {
    const auto reels = [](const char* list) {
        return FromJsonText<Wallet>(fmt::format(R"({{"reels": {0}}})", list)).reels;
    };
    EXPECT_EQ(reels(R"([1, "2", 3])"), std::vector({1, 2, 3}));
    EXPECT_EQ(reels("[1, null, 3]"), std::vector({1, 0, 3}));
    for (const char* list : {R"([1, "lots", 3])", "[1, 4294967297]", "[[1], 2]", "[1, {}]", "[true, 1]"})
        EXPECT_FALSE(reels(list)) << list;
}

TEST(Json, BlanksSecretsAtAnyDepth) {
    EXPECT_EQ(JsonText(WithoutSecrets(ParseJson(R"({"items":[{"SessionToken":"a","id":1}],"receipt":{"x":1}})"))),
              R"({"items":[{"SessionToken":"***","id":1}],"receipt":"***"})");
}

struct Payout {
    Amount<int64_t> coins;
    Amount<int> gems;
    std::optional<Amount<int>> tickets;
    JSON_FIELDS(coins, gems, tickets)
};

// An amount that is there but is no number of its field's width, or null, is spoilt, where a plain field would read as
// nothing; one that is absent is only not given.
TEST(Model, SpoilsAnAmountThatIsThereButCannotBeRead) {
    struct Case {
        const char* member;
        bool given;
        // None where it is spoilt.
        std::optional<int64_t> coins;
        std::optional<int> gems;
    };
    const Case cases[] = {
        {"4294967297", true, 4294967297, std::nullopt},
        {"-4321", true, std::nullopt, std::nullopt},
        {"10.5", true, std::nullopt, std::nullopt},
        {"\"10.5\"", true, std::nullopt, std::nullopt},
        {"10.0", true, 10, 10},
        {"\"250000.00\"", true, 250000, 250000},
        {"\"12\"", true, 12, 12},
        {"18446744073709551616", true, std::nullopt, std::nullopt},
        {"9223372036854775808", true, std::nullopt, std::nullopt},
        {"\"lots\"", true, std::nullopt, std::nullopt},
        {"{}", true, std::nullopt, std::nullopt},
        {"[1]", true, std::nullopt, std::nullopt},
        {"true", true, std::nullopt, std::nullopt},
        {"null", true, std::nullopt, std::nullopt},
    };
    for (const Case& row : cases) {
        const auto payout =
            FromJsonText<Payout>(fmt::format(R"({{"coins": {0}, "gems": {0}, "tickets": {0}}})", row.member));
        EXPECT_EQ(std::tuple(payout.coins.Given(), payout.coins.Spoilt(), payout.coins.Number()),
                  std::tuple(row.given, !row.coins, row.coins))
            << row.member;
        EXPECT_EQ(std::tuple(payout.gems.Spoilt(), payout.gems.Number()), std::tuple(!row.gems, row.gems))
            << row.member;
        // A spoilt amount is kept where an absent one, or a null one that is declared optional, leaves an optional
        // empty.
        EXPECT_EQ(payout.tickets.has_value(), row.given && std::string_view(row.member) != "null") << row.member;
        if (payout.tickets) EXPECT_EQ(payout.tickets->Spoilt(), !row.gems) << row.member;
        // Written and read again, a spoilt amount stays spoilt: it never comes back as 0.
        const auto again = FromJson<Payout>(ToJson(payout));
        EXPECT_EQ(std::tuple(again.coins.Number(), again.gems.Number()), std::tuple(row.coins, row.gems)) << row.member;
    }
    const auto absent = FromJsonText<Payout>("{}");
    EXPECT_FALSE(absent.coins.Given() || absent.coins.Spoilt() || absent.tickets);
}

TEST(Model, CarriesSpoilageAcrossWidthsAndSums) {
    const Amount<int64_t> wide = 4294967297;
    EXPECT_TRUE(Amount<int>(wide).Spoilt());
    EXPECT_FALSE(Amount<int64_t>(Amount<int>(7)).Spoilt());
    EXPECT_TRUE(Amount<int64_t>(Amount<int>::Unreadable()).Spoilt());
    EXPECT_EQ(Together(Amount<int>(2), Amount<int>(3)).Number(), 5);
    EXPECT_TRUE(Together(Amount<int>(2), Amount<int>::Unreadable()).Spoilt());
    EXPECT_TRUE(Together(Amount<int>(std::numeric_limits<int>::max()), Amount<int>(1)).Spoilt());
    EXPECT_FALSE(Together(Amount<int>(), Amount<int>()).Given());
    EXPECT_EQ(BalanceOf<int>(Amount<int64_t>(7)), 7);
    for (const Amount<int64_t> unusable : {Amount<int64_t>(), Amount<int64_t>(-1), wide, Amount<int64_t>::Unreadable()})
        EXPECT_EQ(BalanceOf<int>(unusable), std::nullopt) << ForLog(unusable);
    // Dollars come as a float, which a number past its range would make infinite.
    EXPECT_EQ(FromJsonText<Amount<float>>("2.5").Number(), 2.5f);
    for (const char* dollars : {"1e300", "\"lots\"", "[]"})
        EXPECT_TRUE(FromJsonText<Amount<float>>(dollars).Spoilt()) << dollars;
    EXPECT_TRUE(Together(Amount<float>(3e38f), Amount<float>(3e38f)).Spoilt());
    EXPECT_EQ(Together(Amount<float>(1.5f), Amount<float>(2)).Number(), 3.5f);
}

struct Figures {
    PositiveCount<int> level;
    SignedFigure<int> limit;
    Count<float> percent;
    std::vector<Count<int>> ladder;
    std::map<std::string, Count<int>> counts;
    /// Declared optional: in this fixture, null means no cap.
    std::optional<Count<int>> cap;
    JSON_FIELDS(level, limit, percent, ladder, counts, cap)
};

// Every figure of a reply has one meaning of spoilt; only a field that says what a value below zero means takes one.
TEST(Model, ReadsEveryFigureWithOneMeaningOfSpoilt) {
    struct Case {
        const char* member;
        std::optional<int> level, limit;
        std::optional<float> percent;
    };
    const Case cases[] = {
        {"7", 7, 7, 7.f},
        // The level is 1 or more; the ladder's rungs may be 0.
        {"0", std::nullopt, 0, 0.f},
        {"-4321", std::nullopt, -4321, std::nullopt},
        {"1e39", std::nullopt, std::nullopt, std::nullopt},
        {"\"lots\"", std::nullopt, std::nullopt, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, 2.5f},
    };
    for (const Case& row : cases) {
        const auto figures = FromJsonText<Figures>(
            fmt::format(R"({{"level": {0}, "limit": {0}, "percent": {0}, "ladder": [1, {0}]}})", row.member));
        EXPECT_EQ(std::tuple(figures.level.Number(), figures.limit.Number(), figures.percent.Number()),
                  std::tuple(row.level, row.limit, row.percent))
            << row.member;
        EXPECT_EQ(NumbersOf(figures.ladder).has_value(), row.limit >= 0) << row.member;
        EXPECT_EQ(LargestOf(figures.ladder).Number(),
                  row.limit >= 0 ? std::optional(std::max(1, *row.limit)) : std::nullopt)
            << row.member;
    }
    // A null in a list is no figure that the reply gave: the list is spoilt whole.
    const auto withNull = FromJsonText<Figures>(R"({"ladder": [1, null, 3]})");
    EXPECT_EQ(withNull.ladder.size(), 3U);
    EXPECT_FALSE(NumbersOf(withNull.ladder));
    EXPECT_EQ(NumbersOf(FromJsonText<Figures>(R"({"ladder": [1, "2", 3]})").ladder), std::vector({1, 2, 3}));
    // Absent is not known; given, it is, and given as null, at any depth, it is spoilt unless its model declares it
    // optional.
    const auto absent = FromJsonText<Figures>("{}");
    EXPECT_EQ(std::tuple(absent.level.Known(), absent.level.Spoilt()), std::tuple(std::nullopt, false));
    EXPECT_EQ(FromJsonText<Figures>(R"({"level": 3})").level.Known(), 3);
    const auto nulls =
        FromJsonText<Figures>(R"({"level": null, "Limit": null, "counts": {"a": null, "b": 2}, "cap": null})");
    EXPECT_TRUE(nulls.level.Spoilt() && nulls.limit.Spoilt());
    ASSERT_EQ(nulls.counts.size(), 2U);
    EXPECT_TRUE(nulls.counts.at("a").Spoilt());
    EXPECT_EQ(nulls.counts.at("b").Number(), 2);
    EXPECT_FALSE(nulls.cap);
    EXPECT_TRUE(FromJsonText<Figures>(R"({"cap": "lots"})").cap->Spoilt());
    // A key in another case stands in for a null one, as for a missing one.
    EXPECT_EQ(FromJsonText<Figures>(R"({"level": null, "LEVEL": 4})").level.Number(), 4);
    // A figure made in code keeps the same rule.
    EXPECT_TRUE(Count<int>(-1).Spoilt());
    EXPECT_TRUE(PositiveCount<int64_t>(0).Spoilt());
    EXPECT_EQ(SignedFigure<int>(-1).Number(), -1);
}

TEST(Model, MultipliesFiguresWithinTheirWidth) {
    EXPECT_EQ(Multiplied(Amount<int64_t>(50'000), 4).Number(), 200'000);
    EXPECT_TRUE(Multiplied(Amount<int64_t>(std::numeric_limits<int64_t>::max() / 2), 3).Spoilt());
    EXPECT_TRUE(Multiplied(Amount<int64_t>::Unreadable(), 2).Spoilt());
    EXPECT_TRUE(Multiplied(Amount<int>(5), int64_t{1} << 40).Spoilt());
    EXPECT_EQ(Multiplied(Amount<float>(1.5f), 3).Number(), 4.5f);
    EXPECT_TRUE(Multiplied(Amount<float>(3e38f), 10).Spoilt());
    EXPECT_TRUE(Multiplied(Amount<int64_t>(1'000), 1e30).Spoilt());
    EXPECT_FALSE(Multiplied(Amount<int>(), 3).Given());
}

} // namespace
