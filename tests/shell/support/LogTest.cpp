/*
 * Checks which logging calls come out and in what form. The first test runs in the app and reads
 * the crash reporter's output from the recorded events; the console tests need no app and collect
 * redirected lines in a list. Calls that must stay silent are mixed with those that must not, and
 * comparing the whole list proves both.
 */
#include "services/crash/CrashReportManager.h"
#include "shell/support/DUtil.h"
#include "shell/support/DebugLogger.h"
#include "shell/support/DebugUtil.h"
#include "shell/support/Tarvel.h"
#include "tests/support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using LogTest = AppTest;

TEST_F(LogTest, TheLevelDecidesWhatReachesTheCrashReporter) {
    CrashReportManager::Instance()->Init();
    pilot.Frames(2);
    // Taken after the reporter has started, so that events from the start are left out of the
    // comparison.
    const auto before = std::ssize(pilot.Events());

    Tarvel::Log("dropped", "INFO", "red");
    // Levels are matched by case: "error" is not "ERROR" and is dropped.
    Tarvel::Log("dropped", "error");
    // The last argument sends a line that its level alone would not, as a log and not as an
    // exception.
    Tarvel::Log("asked for", "WARN", "NONE", true);
    Tarvel::Log("short", "ERR", "red", true);
    Tarvel::Log("long", "ERROR");
    Tarvel::Log(std::logic_error("thrown"), "EX");

    const auto all = pilot.Events();
    EXPECT_THAT(std::vector(all.begin() + before, all.end()),
                ElementsAre(R"(analytics log {"line":"asked for"})", R"(analytics exception {"message":"short"})",
                            R"(analytics exception {"message":"long"})",
                            R"(analytics exception {"message":"thrown"})"));
}

class ConsoleTest : public testing::Test {
protected:
    ConsoleTest() {
        Console::Redirect(
            [this](Console::LogType type, const std::string& line) { lines.push_back(Format("{0} {1}", type, line)); });
    }
    // The redirect captures this fixture, so it must be gone before the list of lines is
    // destroyed.
    ~ConsoleTest() override { Console::Redirect(nullptr); }

    std::vector<std::string> lines;
};

TEST_F(ConsoleTest, TaggedLinesNameTheirCallerAndFollowTheirSwitch) {
    DUtil::Assert(true);
    // A message of type Assert prints nothing, just like an assertion that holds.
    DUtil::LogMessage("silent", Console::LogType::Assert);
    DebugUtil::Log("off by default");
    DUtil::Assert(false);
    DUtil::DSTART();
    DUtil::LogWarning("careful");
    DUtil::EnableDebug(false);
    DUtil::LogError("switched off");

    // The file and method are those of the calling code; TestBody is the function that gtest makes
    // from a test's body.
    EXPECT_THAT(
        lines,
        ElementsAre(
            MatchesRegex(R"(Error <Brivana> :  Message: " FAILED " at " .*LogTest.cpp " : Method: " TestBody ".)"),
            "Log <Brivana> : <color=red>[CORVANE CASINO]</color>:TestBody : START", "Warning <Brivana> : careful"));
}

TEST_F(ConsoleTest, PlainLinesNeedNoSwitch) {
    // The number picks the colour: 4 gives green and 5 red.
    DebugLogger::Log("a", 4);
    DebugLogger::Log("b", 5);
    DebugUtil::warn("{0} of {1}", 1, "two");
    DebugUtil::Assert(true, "holds");
    DebugUtil::Assert(false, "broken");

    EXPECT_THAT(lines, ElementsAre("Log <color=green>a</color>", "Log <color=red>b</color>", "Warning 1 of two",
                                   "Error assert failed! broken"));
}

} // namespace
