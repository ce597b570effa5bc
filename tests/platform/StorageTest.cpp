#include "core/Files.h"
#include "engine/world/Application.h"
#include "platform/Configuration.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

namespace {

using StorageTest = AppTest;

TEST_F(StorageTest, PreferencesAreWrittenAtOnceAndSurviveDamage) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Ivra");
    Preferences::DeleteKey("name");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
    EXPECT_FALSE(Preferences::HasKey("name"));

    ASSERT_TRUE(Files::Replace(Application::DataDirectory() / "preferences.json", "{\"count\": 3, "));
    testing::internal::CaptureStderr();
    Preferences::Load();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
}

TEST(Configuration, NamesTheValueThatIsWrong) {
    EXPECT_THAT(Configuration::Load({{"platform", 5}}), testing::Optional(testing::HasSubstr("\"platform\"")));
    EXPECT_TRUE(Configuration::Load(Json()));
}

} // namespace
