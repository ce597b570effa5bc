/*
 * Checks the arithmetic and wording of the prize models without starting the app. Prizes are
 * parsed from JSON, combined, and compared as JSON again, so fields that should be unset show up
 * as differences.
 */
#include "prizes/PrizeDataModel.h"

#include <gmock/gmock.h>

namespace {

PrizeDataModel Prize(const char* text) {
    return FromJsonText<PrizeDataModel>(text);
}

TEST(PrizeDataModel, SumsExactlyAndTurnsCollectiblesIntoItems) {
    // The cur3 amounts add up to 8000000001, beyond 32 bits, and must stay exact to the last unit.
    // The winner count is dropped, and a collectible without an item adds nothing.
    const PrizeDataModel total = PrizeExtensions::AsOne({
        Prize(R"({"numWinners":3,"cur1":1.5,"cur3":4000000000,"xp":3000000000,"cur10":[{"type":"VIP"}]})"),
        Prize(
            R"({"cur2":2,"cur3":4000000001,"cur4":4,"cur5":5,"xp":1,"collectible":{"type":"FURNITURE","item":{"type":4,"index":9}}})"),
        Prize(R"({"collectible":{"type":"COLLECTIBLE"}})"),
    });
    EXPECT_EQ(ToJson(total), ToJson(Prize(R"({"cur1":1.5,"cur2":2,"cur3":8000000001,"cur4":4,"cur5":5,"xp":3000000001,
        "cur10":[{"type":"VIP"},{"type":"FURNITURE","cType":4,"cIndex":9}]})")));
    EXPECT_FALSE(PrizeExtensions::AsOne({}).cur10);
}

TEST(PrizeDataModel, ACollectibleCountsOnlyOnceItIsAnItem) {
    PrizeDataModel prize =
        Prize(R"({"numWinners":5,"collectible":{"type":"COLLECTIBLE","item":{"type":1,"index":2}}})");
    EXPECT_FALSE(prize.HasPrize());
    EXPECT_TRUE(prize.AddAttachedCollectibleToCur10().HasPrize());

    // The copy is given another item. If it shared its list with the original, the original would
    // hold two.
    PrizeDataModel().MakeCopy(prize).AddCur10({.type = "VIP"});
    EXPECT_EQ(prize.Items().size(), 1u) << "a total must not grow the prize that it was copied from";
}

TEST(Cur10DataModel, WordsItsDurationAndReadsItsMetal) {
    // Days win over hours, so 1 day and 5 hours read "1 Day". Hours turn into days only when they
    // divide by 24: 48 give "2 Days", 36 stay "36 Hours".
    const std::tuple<int, int, const char*> durations[] = {{1, 5, "1 Day"},     {3, 24, "3 Days"}, {0, 1, "1 Hour"},
                                                           {0, 36, "36 Hours"}, {0, 24, "1 Day"},  {0, 48, "2 Days"},
                                                           {0, 0, "0 Days"}};
    for (const auto& [days, hours, text] : durations)
        EXPECT_EQ((Cur10DataModel{.hours = hours, .days = days}.GetDaysOrHoursDisplayString()), text);

    // The metal's name is matched by case, and a name that is not known reads as 0.
    for (const auto& [metal, value] : {std::pair{"SILVER", 2}, {"silver", 0}, {"", 0}})
        EXPECT_EQ(Cur10DataModel{.metal = metal}.GetMetalInt(), value) << metal;
}

} // namespace
