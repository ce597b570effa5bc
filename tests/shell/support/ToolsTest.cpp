/*
 * Covers the small helpers for amounts, names, reward texts, glossaries, templates and stored
 * choices. Most are pure functions, checked against tables of inputs and results without the app.
 * The last two tests use the app fixture, because they build nodes or go through the stored
 * preferences.
 */
#include "shell/support/Tools.h"
#include "platform/Preferences.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/support/Extension.h"
#include "shell/support/Profile.h"
#include "shell/support/glossary/LocalizationManager.h"
#include "tests/support/AppTest.h"

namespace {

using SupportTest = AppTest;

TEST(ToolsTest, ShortAmountsAreCutAndNeverRounded) {
    struct Case {
        uint64_t amount;
        const char* twoDecimals;
        const char* oneDecimal;
        const char* inWords;
    };
    // Digits are cut and trailing zeros dropped: 1005 is 1.005K, cut to 1.00 and shown as 1K, and
    // 999,999 stays 999.99K instead of becoming 1M. The wording with names starts only at a
    // million. The last row lies beyond the trillions and is written out in full.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1005, "1K", "1K", "1,005"},
        {1050, "1.05K", "1K", "1,050"},
        {1500, "1.5K", "1.5K", "1,500"},
        {999'999, "999.99K", "999.9K", "999,999"},
        {1'234'567, "1.23M", "1.2M", "1.2 MILLION"},
        {50'000'000'000, "50B", "50B", "50 BILLION"},
        {999'999'999'999'999, "999.99T", "999.9T", "999.9 TRILLION"},
        {1'000'000'000'000'001, "1,000,000,000,000,001", "1,000,000,000,000,001", "1,000,000,000,000,001"},
    };
    for (const auto& [amount, twoDecimals, oneDecimal, inWords] : cases) {
        EXPECT_EQ(Tools::ConvertChips(amount), twoDecimals);
        EXPECT_EQ(Tools::ConvertChips(amount, true), oneDecimal);
        // No amount in the table exceeds the signed range; the largest unsigned value is tried on
        // its own below.
        EXPECT_EQ(Extension::ConvertToSymbol(static_cast<int64_t>(amount)), oneDecimal);
        EXPECT_EQ(Tools::NumberFormatMillions(amount), inWords);
    }
    EXPECT_EQ(Extension::ConvertToSymbol(-999), "-999");
    // The sign is kept and the size cut, so 1.234 becomes 1.2 here as well.
    EXPECT_EQ(Extension::ConvertToSymbol(-1234), "-1.2K");
    EXPECT_EQ(Tools::ConvertChips(UINT64_MAX), "18,446,744,073,709,551,615");
}

TEST(ToolsTest, AGuestNameMakesDoWithTheDigitsThatThereAre) {
    // Letters and hyphens are skipped and the first seven digits kept; with fewer digits the name
    // is just shorter.
    EXPECT_EQ(Tools::GetGuestNameFromPlayerID("1a2b-3c4d-5e6f-7890"), "Guest-1234567");
    EXPECT_EQ(Tools::GetGuestNameFromPlayerID("abcdef-12"), "Guest-12");
    EXPECT_EQ(Tools::GetGuestNameFromPlayerID(""), "Guest-");
}

TEST(ToolsTest, RewardWordsBecomePicturesOnce) {
    // The pictures' own names contain words such as Coins and Diamond, so inserted text must not
    // be searched again. A longer phrase goes before its part: "2X Diamonds" is replaced whole,
    // while "Diamonds" alone keeps its s. Coins need a number before them, as the last row shows.
    const std::pair<const char*, const char*> cases[] = {
        {"500 Coins + 1 coin", R"(500<sprite name="Coins"> + 1<sprite name="Coin">)"},
        {"$5 or $10", R"(<sprite name="Cash">$5 or <sprite name="Cash">$10)"},
        {"2X Diamonds, Diamonds", R"(<sprite name="BoosterDiamond">, <sprite name="Diamond">s)"},
        {"VIP Gold Briefcase", R"(<sprite name="VIPGold"> Briefcase)"},
        {"Coins and entries", "Coins and entries"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Tools::EmojifyText(text), expected);
}

TEST(ToolsTest, TextHelpers) {
    EXPECT_EQ(Tools::RemoveSubstring(" Big (x)Win(x) ", "(x)"), "Big Win");
    EXPECT_TRUE(Extension::StartsWithAny("GUEST-1", {"Player", "Guest"}));
    EXPECT_TRUE(Extension::StartsWithAny("guest-1", {"Guest"}));
    // Only the word as written, all in capitals or all in small letters matches, so this is not a
    // plain comparison without case.
    EXPECT_FALSE(Extension::StartsWithAny("gUEST-1", {"Guest"}));
}

TEST(ToolsTest, AGlossarySkipsWhatItCannotRead) {
    // The array and the string that is cut off are left out, while the number is kept as text.
    // Entities are decoded once, so &amp;lt; becomes &lt; and not a bare bracket, and the space at
    // the end stays.
    const PList glossary = ParsePList(R"(<plist><dict>
        <key>title</key> <string>Q&amp;A &amp;lt; </string>
        <key>list</key> <array/>
        <key>lives</key> <integer>3</integer>
        <key>cut</key> <string>sho)");
    EXPECT_EQ(glossary, (PList{{"title", "Q&A &lt; "}, {"lives", "3"}}));
}

TEST_F(SupportTest, ATemplateIsBuiltByItsPathOrNotAtAll) {
    const Node parent = Node::Create("Parent");
    const auto screen = Tools::InstantiateCanvas<ProgressLoadingOverlay>("ProgressLoadingOverlay", parent);
    ASSERT_TRUE(screen);
    EXPECT_EQ(parent.Find("ProgressLoadingOverlay"), screen->GetNode());
    EXPECT_FALSE(Tools::InstantiateManager<LocalizationManager>("Missing", parent));
    // The unknown template must not leave an empty node behind.
    EXPECT_EQ(parent.ChildCount(), 1);

    Extension::DestroyChildren(parent);
    // The children are gone by the next frame, and the weak handle then tests false.
    pilot.Frames(1);
    EXPECT_FALSE(screen);
}

TEST_F(SupportTest, ChoicesHaveTheirDefaultsAndAreStored) {
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_EQ(Profile::GetLineCount(), 1);
    EXPECT_EQ(Profile::CurrentTheme, Theme::None);
    Profile::SetGameMode(GameMode::Bingo);
    // A language that does not exist; creating the manager replaces it with 7.
    Preferences::SetInt("localLanguage", 99);
    LocalizationManager::Create();

    // Reads the choices back, so the checks do not rest on values held only in memory.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("GameMode"), 6);
    EXPECT_EQ(Preferences::GetInt("localLanguage"), 7);
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::LANGUAGETYPE::kLanguage_GER);
    LocalizationManager::Instance()->SetSceneLocalization("Lobby");
    EXPECT_EQ(LocalizationManager::Instance()->GetFileAddress(), "Assets/Resources/Languages/Lobby_de.plist");
    EXPECT_FALSE(LocalizationManager::Instance()->GetLocalizedItem("title"));
}

} // namespace
