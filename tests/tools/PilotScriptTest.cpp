#include "tests/support/PilotProcess.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(PilotScript, AGalleryEntryOpensAsTheFirstCommandOfAScript) {
    const PilotProcess app("--player veteran");
    EXPECT_THAT(app.Run("open ClaimCashPromptOverlay\nscreens\n"), HasSubstr("ClaimCashPromptOverlay"));
    EXPECT_THAT(app.Run("open CashPrizeRevealOverlay_Vip\ntexts\n"), HasSubstr(R"(D\nA\nY\nS)"));
}
