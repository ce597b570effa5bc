#include "core/Model.h"

#include <gtest/gtest.h>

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

TEST(Json, BlanksSecretsAtAnyDepth) {
    EXPECT_EQ(JsonText(WithoutSecrets(ParseJson(R"({"items":[{"SessionToken":"a","id":1}],"receipt":{"x":1}})"))),
              R"({"items":[{"SessionToken":"***","id":1}],"receipt":"***"})");
}

} // namespace
