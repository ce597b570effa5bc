/*
 * Follows the crash service from its first use to a working state. It starts with a check of its
 * dependencies that takes time to finish, so each test lets frames pass before it looks at the
 * recorded calls. Reports made before that are lost, not queued.
 */
#include "platform/Preferences.h"
#include "services/crash/CrashReportManager.h"
#include "shell/support/Tarvel.h"
#include "tests/support/AppTest.h"
#include "tests/support/Recorded.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class CrashReportTest : public AppTest {
protected:
    CrashReportManager& reports = *CrashReportManager::Instance();
};

TEST_F(CrashReportTest, AnEarlyReportIsDroppedAndStartsTheService) {
    Tarvel::Log("early", "ERROR");
    EXPECT_FALSE(reports.IsInitialized());
    pilot.Frames(1);
    Tarvel::Log("late", "ERROR");
    reports.Log("a line");
    EXPECT_THAT(Recorded("analytics", "exception"), ElementsAre(HasSubstr("late")));
    EXPECT_THAT(Recorded("analytics", "log"), ElementsAre(HasSubstr("a line")));
    // The early report began the check, and the later ones did not begin another.
    EXPECT_THAT(Recorded("analytics", "check"), SizeIs(1));
}

TEST_F(CrashReportTest, TheFirstPlayerIdComesWithTheNextReportAndStays) {
    reports.Init();
    pilot.Frames(1);
    // Storing the id sends nothing by itself. The next report picks it up, and a later change to
    // "second" is ignored.
    Preferences::SetString("playerId", "first");
    EXPECT_THAT(Recorded("analytics", "crashUser"), IsEmpty());
    reports.Log("one");
    Preferences::SetString("playerId", "second");
    reports.Log("two");
    for (const char* call : {"crashUser", "analyticsUser"})
        EXPECT_THAT(Recorded("analytics", call), ElementsAre(R"({"id":"first"})"));
}

TEST_F(CrashReportTest, FailedChecksSlowDownAndCanStillSucceed) {
    pilot.Stage(R"({"analytics": {"dependencies": "Missing"}})");
    reports.Init();
    pilot.Wait(10);
    Tarvel::Log("meanwhile", "ERROR");
    // The growing gaps leave room for four checks in this wait. The error logged meanwhile is
    // dropped for good, as the last line of the test finds no exception even once the service
    // runs.
    EXPECT_THAT(Recorded("analytics", "check"), SizeIs(4));
    EXPECT_FALSE(reports.IsInitialized());

    pilot.Stage(R"({"analytics": {"dependencies": "Available"}})");
    pilot.Wait(6);
    EXPECT_TRUE(reports.IsInitialized());
    EXPECT_THAT(Recorded("analytics", "exception"), IsEmpty());
}

} // namespace
