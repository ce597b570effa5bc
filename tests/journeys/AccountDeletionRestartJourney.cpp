/*
 * Drives the app through three scripts and checks the texts it prints: sign in at level 30, delete
 * the account, then look at what the next start shows. The runs use the same PilotProcess and
 * build on what the earlier ones left, so their order matters.
 */
#include "core/Text.h"
#include "tests/support/PilotProcess.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* openSettings = "until MainLobbyOverlay\ngone LoadingOverlay\nwait 2\ntap Settings\nwait 1\n";

/// The line after `label` in the output of `texts`.
std::string After(const std::string& output, const std::string& label) {
    const std::vector<std::string> lines = Text::Split(output, "\n");
    const auto found = std::ranges::find(lines, label);
    // Gives an empty string when the label is missing or is the last line, so the length checks
    // fail instead of reading past the end.
    return found == lines.end() || found + 1 == lines.end() ? "" : *(found + 1);
}

TEST(AccountDeletionRestart, TheNextStartIsANewLevelOneGuestWithNothingOfTheOld) {
    const PilotProcess app("--tutorials seen");
    const std::string signedIn =
        app.Run(std::string(R"(stage {"sandbox": {"player": {"level": 30}}})") + "\n" + openSettings +
                "tap Sign in With Google\nuntil Alex Rivera\ntap Alex Rivera\nwait 8\n"
                "back\nwait 1\ntap Settings\nwait 1\ntexts\n");
    const std::string oldId = After(signedIn, "Alex");
    ASSERT_EQ(oldId.size(), 24U) << signedIn;
    // The line after 0% is the level: 30 as staged here, 1 after the restart.
    ASSERT_THAT(signedIn, HasSubstr("\nSHOP\n0%\n30\n"));

    app.Run(R"(stage {"marketing": {"settings": {"AllowAccountDelete": true}}})"
            "\n" +
            std::string(openSettings) +
            "tap DELETE ACCOUNT\nwait 0.6\ntap DELETE\nwait 0.6\ntype Delete\\n\nuntil ACCOUNT DELETED\n");

    const std::string restarted = app.Run(std::string(openSettings) + "texts\nprefs\n");
    const std::string newId = After(restarted, "Guest");
    EXPECT_EQ(newId.size(), 24U) << restarted;
    EXPECT_NE(newId, oldId);
    EXPECT_THAT(restarted, HasSubstr("\nSHOP\n0%\n1\n"));
    EXPECT_THAT(restarted, HasSubstr("Sign in With Google"));
    EXPECT_THAT(restarted, Not(HasSubstr(oldId)));
    EXPECT_THAT(restarted, Not(HasSubstr("Sign Out of Google")));
}

} // namespace
