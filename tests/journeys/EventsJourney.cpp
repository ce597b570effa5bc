#include "tests/support/AppTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

using EventsJourney = AppTest;

TEST_F(EventsJourney, LoadingIsReportedToBothServices) {
    pilot.LaunchAndLoad();
    for (const char* start : {R"(marketing event {"name":"brivanacasino.app.download_asset_bundle",)",
                              R"(analytics event {"name":"brivanacasino_app_download_asset_bundle",)"})
        EXPECT_THAT(pilot.Events(), Contains(AllOf(StartsWith(start), HasSubstr(R"("parameters":{"playerId":)"),
                                                   HasSubstr(R"("bundleState":"END")"))));
}

} // namespace
