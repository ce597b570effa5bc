/*
 * Runs the app as a separate process to check a slot machine's download: its progress, its reuse
 * from the cache in a second run, and another try after a failure.
 */
#include "tests/support/PilotProcess.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(DownloadJourney, AMachineDownloadsWithProgressAndComesFromTheCacheAfterARestart) {
    const PilotProcess app("--player veteran");
    const std::string first = app.Run(R"(stage {"sandbox": {"fault": {"route": "android/level1", "delay": 2}}}
until MainLobbyOverlay
gone LoadingOverlay
tap SLOTS
tap Witch Forest
wait 1.04
texts
wait 2
events)");
    // The reply is held for 2 and the texts are taken after 1.04, about 52%, so anything from 40
    // to 59 is accepted.
    EXPECT_THAT(first, ContainsRegex("\n[45][0-9] ?%\n"));
    EXPECT_THAT(first, HasSubstr("completeDownload"));

    const std::string second = app.Run(R"(until MainLobbyOverlay
gone LoadingOverlay
tap SLOTS
tap Witch Forest
tap STANDARD
wait 3
requests
events)");
    // The same data folder serves both runs, so the machine must open without a new request.
    EXPECT_THAT(second, Not(HasSubstr("android/level1")));
    EXPECT_THAT(second, HasSubstr("level1_bgm"));
}

TEST(DownloadJourney, AFailedDownloadSaysSoAndCanBeTriedAgain) {
    PilotProcess("--player veteran")
        .Run(R"(stage {"sandbox": {"fault": {"route": "android/", "drop": true, "times": 7}}}
until MainLobbyOverlay
gone LoadingOverlay
tap SLOTS
tap Witch Forest
until There was an issue downloading this slot machine.
tap OK
tap Witch Forest
wait 1
tap Witch Forest
until MachineSelectionOverlay)");
}
