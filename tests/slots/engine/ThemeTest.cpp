/*
 * Checks how a theme is looked up by text and by chapter number. Text has to match a whole name or
 * title, so "Sushi" finds nothing although "SUSHI ROLL" does, and a failed lookup gives
 * Theme::None.
 */
#include "slots/engine/Theme.h"

#include <gtest/gtest.h>

TEST(Theme, IsFoundByNameOrTitleInAnyCase) {
    const std::pair<const char*, Theme> cases[] = {
        {"sushiroll", Theme::SushiRoll},
        {"SUSHI ROLL", Theme::SushiRoll},
        {"Red Hood", Theme::Wolf},
        {"Sushi", Theme::None},
        {"", Theme::None},
    };
    for (const auto& [text, theme] : cases)
        EXPECT_EQ(Theme::FromString(text), theme) << text;
    for (const Theme theme : Theme::List()) {
        EXPECT_EQ(Theme::FromString(theme.Name()), theme);
        EXPECT_EQ(Theme::FromString(theme.DisplayName()), theme);
    }
}

TEST(Theme, NumbersOutsideTheCatalogueGiveNone) {
    EXPECT_EQ(Theme::List().size(), 31u);
    EXPECT_EQ(Theme::FromChapter(1), Theme::WitchForest);
    EXPECT_EQ(Theme::FromChapter(31), Theme::Zeus);
    // Chapters run from 1 to 31, so 0 and 32 are the nearest misses on either side.
    for (const int chapter : {INT_MIN, 0, 32})
        EXPECT_EQ(Theme::FromChapter(chapter), Theme::None);
    EXPECT_EQ(Theme::None.Chapter(), 0);
    EXPECT_EQ(Theme::None.DisplayName(), "");
}
