/*
 * Checks how a player's tag is split into a spending part and a behaviour part, joined again,
 * stored, and moved by the offer program. The first test hands made-up replies straight to the
 * callback. The second sends a tag through the user settings and back, and the third works on a
 * hand-made BannerManager. The tag manager's state is static, so each check starts from what the
 * last one left unless it sets the tags itself.
 */
#include "player/legacy/tags/PlayerTagManager.h"
#include "backend/legacy/TarvelFacade.h"
#include "lobby/news/legacy/BannerManager.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

namespace {

using PlayerTagManagerTest = AppTest;
using TarvelClient::TarvelCallbackReturn;

void Load(const std::string& body) {
    PlayerTagManager::LoadPlayerTagCallback(TarvelCallbackReturn::FromBody(body));
}

// The text before the comma becomes MTag and the text after it BTag, so "Whale,Collector" gives
// Whale and Collector.
TEST_F(PlayerTagManagerTest, TagsSplitAndJoinWithoutABannerManager) {
    ASSERT_FALSE(BannerManager::Instance());
    Load(R"({"tag": "Whale,Collector"})");
    EXPECT_EQ(PlayerTagManager::MTag(), "Whale");
    EXPECT_EQ(PlayerTagManager::BTag(), "Collector");
    Load(R"({"tag": "New User"})");
    EXPECT_EQ(PlayerTagManager::MTag(), "Whale") << "An existing spending tag stays.";

    // Set before the three bad replies that follow. The loop expects the key to be gone, along
    // with any old spending tag.
    Preferences::SetInt("KWPurchase", 1);
    PlayerTagManager::LoadPlayerTagCallback(TarvelCallbackReturn::Timeout());
    EXPECT_EQ(PlayerTagManager::PlayerTag(), "New User");
    for (const char* body : {R"({"tag": null})", R"({"other": 1})"}) {
        // Whale is put back before each body, so a reply that merely left the tags alone would
        // fail the check.
        PlayerTagManager::MTag("Whale");
        Load(body);
        EXPECT_EQ(PlayerTagManager::PlayerTag(), "New User") << body;
        EXPECT_FALSE(Preferences::HasKey("KWPurchase"));
    }

    // An empty spending tag is saved as New User, and an empty behaviour tag leaves no trailing
    // comma.
    for (const auto& [spending, behaviour, saved] :
         {std::tuple("", "B", "New User,B"), {"", "", "New User"}, {"Minnow", "", "Minnow"}}) {
        PlayerTagManager::MTag(spending);
        PlayerTagManager::BTag(behaviour);
        PlayerTagManager::SaveTag();
        EXPECT_EQ(PlayerTagManager::PlayerTag(), saved);
    }
}

TEST_F(PlayerTagManagerTest, TheTagIsKeptAsALegacyUserSetting) {
    Tarvel::CreateCurrentUser(TarvelClient::TarvelCurrentUserType::GUEST);
    PlayerTagManager::MTag("Dolphin");
    PlayerTagManager::BTag("Night Owl");
    PlayerTagManager::SaveTag();
    // With both tags emptied in memory, Dolphin can only come back from the stored setting.
    PlayerTagManager::MTag("");
    PlayerTagManager::BTag("");
    pilot.Wait(1);
    PlayerTagManager::LoadPlayerTag();
    pilot.Until("the stored tag", [] { return PlayerTagManager::MTag() == "Dolphin"; });
    EXPECT_EQ(PlayerTagManager::BTag(), "Night Owl");
    EXPECT_EQ(PlayerTagManager::previousTag, "Dolphin,Night Owl");
}

TEST_F(PlayerTagManagerTest, TheOfferProgramClimbsAndFallsTheSpendingLadder) {
    BannerManager::Create();
    const auto banners = BannerManager::Instance();
    banners->m_finalSession = 4;
    // Session 5 lies one past the final session of 4, and each cycle sets it again because
    // CRMProgram changes it.
    const auto cycle = [&](const char* tag, bool bought) {
        PlayerTagManager::MTag(tag);
        PlayerTagManager::hasPurchased = bought;
        banners->m_currentSession = 5;
        PlayerTagManager::CRMProgram();
        return PlayerTagManager::MTag();
    };
    // A purchase climbs one step and none falls one step, but Non-Paying is the floor and the two
    // Ad Lover tags stay put.
    for (const auto& [tag, bought, next] : {std::tuple("Non-Paying", true, "Minnow"),
                                            {"Non-Paying", false, "Non-Paying"},
                                            {"Minnow", false, "Non-Paying"},
                                            {"Dolphin", true, "Whale"},
                                            {"Whale", false, "Dolphin"},
                                            {"Paying Ad Lover", true, "Paying Ad Lover"},
                                            {"Non-Paying Ad Lover", false, "Non-Paying Ad Lover"}})
        EXPECT_EQ(cycle(tag, bought), next) << tag;

    // A new user who buys nothing is kept for one more round, with the count going from 1 to 2,
    // and becomes Non-Paying on the next.
    PlayerTagManager::OfferCount = 1;
    EXPECT_EQ(cycle("New User", false), "New User");
    EXPECT_EQ(PlayerTagManager::OfferCount, 2);
    EXPECT_EQ(banners->m_currentSession, 2);
    EXPECT_EQ(cycle("New User", false), "Non-Paying");
    EXPECT_EQ(banners->m_currentSession, 1);

    PlayerTagManager::KWPurchase(true);
    // From 18, one cycle without a purchase raises the count to 19 and keeps the tag. The next one
    // drops it to Whale.
    PlayerTagManager::KillerWhaleCount(18);
    EXPECT_EQ(cycle("Killer Whale", false), "Killer Whale");
    EXPECT_EQ(PlayerTagManager::KillerWhaleCount(), 19);
    EXPECT_EQ(Preferences::GetInt("Session"), 4);
    EXPECT_EQ(cycle("Killer Whale", false), "Whale");

    banners->initial_show = true;
    banners->showfirstbanner = true;
    PlayerTagManager::LoadPlayerTag();
    EXPECT_FALSE(banners->showfirstbanner) << "Only the banners' flag, and no request.";
}

} // namespace
