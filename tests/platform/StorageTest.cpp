/*
 * Checks what is kept on disk: preferences are read back after a reload and after damage to their
 * file, replacing a file clears up unfinished drafts, and the configuration reports a wrong value
 * by name.
 */
#include "core/Files.h"
#include "engine/world/Application.h"
#include "platform/Configuration.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using StorageTest = AppTest;

TEST_F(StorageTest, PreferencesAreWrittenAtOnceAndSurviveDamage) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Ivra");
    Preferences::DeleteKey("name");
    // Reads the file again without an explicit save before it, so the values below can only come
    // from what each setter wrote.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // A value held as another type counts as absent and gives the default.
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
    EXPECT_FALSE(Preferences::HasKey("name"));

    ASSERT_TRUE(Files::Replace(Application::DataDirectory() / "preferences.json", "{\"count\": 3, "));
    testing::internal::CaptureStderr();
    Preferences::Load();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
}

TEST(Files, AWriteClearsTheDraftsOfKilledWritersAndNoOther) {
    const std::filesystem::path folder = Files::MakeTemporaryDirectory();
    // The child exits at once, which yields the id of a process that has ended. It must also be
    // waited for, since an ended child that nobody has collected still holds its id.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const auto draftOf = [&](const std::string& file, pid_t writer) {
        const std::filesystem::path draft = folder / (file + ".draft" + std::to_string(writer));
        std::ofstream(draft) << "{\"half";
        return draft;
    };
    const std::filesystem::path abandoned = draftOf("preferences.json", gone);
    // The parent process is still running, so its draft may yet be finished and has to stay.
    const std::filesystem::path running = draftOf("preferences.json", getppid());
    const std::filesystem::path otherFile = draftOf("device.json", gone);

    ASSERT_TRUE(Files::Replace(folder / "preferences.json", "{}"));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(otherFile));
    EXPECT_EQ(Files::Read(folder / "preferences.json"), "{}");
    std::filesystem::remove_all(folder);
}

TEST(Configuration, NamesTheValueThatIsWrong) {
    // The result holds the complaint, so a value means refusal, here as well as for the empty
    // document below.
    EXPECT_THAT(Configuration::Load({{"platform", 5}}), testing::Optional(testing::HasSubstr("\"platform\"")));
    EXPECT_TRUE(Configuration::Load(Json()));
}

} // namespace
