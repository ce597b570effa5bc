#include "tests/support/PilotProcess.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(PilotScript, AGalleryEntryOpensAsTheFirstCommandOfAScript) {
    const PilotProcess app("--player veteran");
    EXPECT_THAT(app.Run("open ClaimCashPromptOverlay\nscreens\n"), HasSubstr("ClaimCashPromptOverlay"));
    EXPECT_THAT(app.Run("open CashPrizeRevealOverlay_Vip\ntexts\n"), HasSubstr(R"(D\nA\nY\nS)"));
}

// The entry's login must bring its staged level, or the lobby would show the veteran's.
TEST(PilotScript, AGalleryEntryIsStagedBeforeTheAppStarts) {
    const PilotProcess app("--player veteran");
    EXPECT_THAT(app.Run("open MainLobbyOverlay_Slots\ntexts\n"), HasSubstr("\nLEVEL 7\n"));
}
