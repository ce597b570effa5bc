/*
 * Checks how the player's data is filled from a login record, changed during play and kept on the
 * device. The manager is created by hand, and LogIn turns JSON into the model that the manager
 * takes, so reading the record is tested along with its use. Values are then read back through the
 * manager's getters. Tests about expiry set dates relative to the app's clock, and one test
 * destroys and recreates the manager to show what the preferences carry over.
 */
#include "player/PlayerDataManager.h"

#include "backend/AWSController.h"
#include "backend/login/AppleSignInManager.h"
#include "engine/world/Clock.h"
#include "platform/Preferences.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

#include <cmath>

namespace {

using namespace testing;

class PlayerDataManagerTest : public AppTest {
protected:
    PlayerDataManagerTest() {
        PlayerDataManager::Create();
        player = PlayerDataManager::Instance();
    }

    // Takes JSON and not a finished model, so that wrong types and broken texts in a record go
    // through the real reading.
    void LogIn(const Json& record) { player->InitPlayerLoginData(FromJson<PlayerDataModel>(record)); }

    Weak<PlayerDataManager> player;
};

TEST_F(PlayerDataManagerTest, ReadsTheTextsInsideTheRecordAndSkipsUnknownNames) {
    // Several fields are texts that hold JSON of their own and are parsed a second time. The coins
    // are above the largest signed 64-bit number, about 9.2e18, so they must stay unsigned all the
    // way.
    LogIn({{"coins", 18'000'000'000'000'000'000u},
           {"exp", 30},
           {"playerExpNextLevel", 120},
           {"playerVIP", {{"metal", "GOLD"}, {"endEpoch", 86'400'000}}},
           {"submittedEntriesList", R"([{"gameId":"g","totalEntries":7}])"},
           {"furnitureCount", R"({"Modern":{"Sofa":"2","Jacuzzi":1},"Martian":{"Sofa":1}})"},
           {"furnitureHistory", R"([{"Vase":"Christmas"},{}])"},
           {"collectibles", R"({"2":{"4":"3"},"Stamps":{"0":1}})"},
           {"mysteryGifts", "[5,10]"},
           {"pavatar", R"({"fox":1})"}});

    EXPECT_EQ(player->Coins(), 18'000'000'000'000'000'000u);
    // 30 of the 120 points needed make a quarter.
    EXPECT_EQ(player->Percentage(), 0.25f);
    EXPECT_EQ(player->VIPMetal(), VIPType::GOLD);
    // The end is given in milliseconds, and 86,400,000 of them are one day after the epoch.
    EXPECT_EQ(player->VIPExpirationDate(), DateTime(1970, 1, 2));
    EXPECT_EQ(player->DisplayEntries().at(0).totalEntries, 7);
    // Names that are not known, Jacuzzi and Martian, are dropped without losing the Sofa beside
    // them, and the text "2" is read as a number.
    EXPECT_EQ(ToJsonText(player->FurnitureCount()), R"({"Modern":{"Sofa":2}})");
    EXPECT_THAT(player->HistoryFurnitures(),
                ElementsAre(FurnitureDesign{{FurnitureClass::Vase, FurnitureType::Christmas}}, IsEmpty()));
    // The key "2" is taken as the position of a collection and comes out as Rings, while the
    // unknown Stamps are left out.
    EXPECT_EQ(ToJsonText(player->Collectibles()), R"({"Rings":{"4":3}})");
    EXPECT_THAT(player->MysteryGifts(), ElementsAre(5, 10));
    EXPECT_THAT(player->PlayerAvatars(), ElementsAre(Pair("fox", "1")));

    player->Player().InitCollectiblesInventory("");
    EXPECT_EQ(ToJsonText(player->Collectibles()), R"({"Rings":{"4":3}})") << "an empty reply keeps what was held";
}

TEST_F(PlayerDataManagerTest, ABrokenRecordGivesAPlayerWithNothing) {
    // The device's stored values are damaged too, not only the record, and neither may stop the
    // login.
    Preferences::SetString("collectibleCollected", "{");
    Preferences::SetString("bingoRewardExpirationDate", "31.12.2999");
    LogIn({{"exp", 5}, {"submittedEntriesList", "{}"}, {"furnitureCount", "["}, {"mysteryGifts", ""}});

    EXPECT_THAT(player->DisplayEntries(), IsEmpty());
    EXPECT_THAT(player->FurnitureCount(), IsEmpty());
    EXPECT_THAT(player->MysteryGifts(), IsEmpty());
    EXPECT_THAT(player->CollectibleCompleted(), IsEmpty());
    // Without usable data the player gets full tables of nothing: ten collections of five pieces,
    // and 240 avatars marked "0".
    EXPECT_THAT(player->Collectibles(), AllOf(SizeIs(10), Each(Pair(_, SizeIs(5)))));
    EXPECT_THAT(player->PlayerAvatars(), AllOf(SizeIs(240), Contains(Pair("avatar_240", "0"))));
    // The record has experience but no amount for the next level, so 5 is divided by zero and the
    // result is not finite. Whoever shows the percentage has to reckon with that.
    EXPECT_FALSE(std::isfinite(player->Percentage()));
    EXPECT_FALSE(player->IsVIP() || player->HasAutoDaubBooster() || player->HasWatchedBingoRewardAds());
}

TEST_F(PlayerDataManagerTest, TheWalletFloorsCoinsButNotDiamondsAndMergesById) {
    LogIn({{"coins", 10},
           {"diamond", 3},
           {"submittedEntriesList", R"([{"gameId":"w","shortCode":"WEEKLY_SWEEP","submittedCount":4}])"}});
    // Taking 11 from 10 coins stops at zero, since the count is unsigned and would otherwise wrap
    // to a huge number. Diamonds are signed and go to 3 - 5 = -2.
    player->MinusCoins(11);
    player->MinusDiamonds(5);
    EXPECT_EQ(player->Coins(), 0u);
    EXPECT_EQ(player->Diamonds(), -2);

    // The entry with the known id takes the new total of 20 but keeps its submitted count of 4 and
    // its short code. The unknown one is added.
    player->SetEntries({{.gameId = "w", .submittedCount = 99, .totalEntries = 20},
                        {.gameId = "d", .totalEntries = 1, .shortCode = "DAILY_SWEEP"}});
    // The five go to both entries, giving 25 and 6. An entry is found by the start of its short
    // code, and one that is not held reads as zero.
    player->AddEntries(5);
    EXPECT_EQ(player->GetEntryFromShortCode("WEEKLY").totalEntries, 25);
    EXPECT_EQ(player->GetEntryFromShortCode("WEEKLY").submittedCount, 4);
    EXPECT_EQ(player->GetEntryFromShortCode("DAILY").totalEntries, 6);
    EXPECT_EQ(player->GetEntryFromShortCode("FLASH").totalEntries, 0);

    player->SetTournamentPoints({{.tournamentId = "a", .totalPoints = 1}, {.tournamentId = "b", .totalPoints = 2}});
    // The second list changes only "a" and leaves "b" in place. Adding 3 then gives 10 + 3 = 13
    // and 2 + 3 = 5.
    player->SetTournamentPoints({{.tournamentId = "a", .totalPoints = 10}});
    player->AddTournamentPoints(3);
    for (const auto& [id, points] : {std::pair{"a", 13}, {"b", 5}, {"c", 0}})
        EXPECT_EQ(player->GetTournamentPointsFromTournamentId(id).totalPoints.Number(), points) << id;
}

TEST_F(PlayerDataManagerTest, ExperienceReachesOnlyThoseStillListening) {
    // One listener stays, one takes itself off, and one is destroyed without doing so. The manager
    // must not call the last, whose owner no longer exists.
    Tracked staying;
    Tracked leaving;
    auto dying = std::make_unique<Tracked>();
    std::string heard;
    player->AddUpdateExperience(&staying, [&](bool) { heard += "staying"; });
    player->AddUpdateExperience(&leaving, [&](bool) { heard += "leaving"; });
    player->AddUpdateExperience(dying.get(), [&](bool) { heard += "dying"; });
    player->RemoveUpdateExperience(&leaving);
    dying.reset();

    player->SetExperience(1, 2, 9);
    EXPECT_EQ(heard, "staying");
    EXPECT_EQ(player->Percentage(), 0.5f);
}

TEST_F(PlayerDataManagerTest, RightsFollowTheMetalAndTheClock) {
    // VIP status still holds at the very moment it ends, while the booster does not: with zero
    // milliseconds left the bronze player is VIP but has no automatic daub. Silver brings that
    // right by itself, and a booster brings it without VIP.
    const struct {
        VIPType metal;
        int vipMillisecondsLeft, boosterMillisecondsLeft;
        bool vip, bronzeOrHigher, autoDaub;
    } cases[] = {
        {VIPType::SILVER, 0, 0, true, true, true},  {VIPType::BRONZE, 0, 0, true, true, false},
        {VIPType::NONE, 0, 0, true, false, false},  {VIPType::GOLD, -1, 0, false, false, false},
        {VIPType::GOLD, -1, 1, false, false, true},
    };
    for (const auto& each : cases) {
        // Prints the position of the failing case in the table.
        SCOPED_TRACE(&each - cases);
        player->SetVIPMetal(each.metal);
        // A case with zero milliseconds left works only while the app's clock stands still between
        // setting the date and asking about it.
        player->SetVIPExpirationDate(Clock::UtcNow() + TimeSpan::FromMilliseconds(each.vipMillisecondsLeft));
        player->SetBingoAutoDaubBoosterExpirationDate(Clock::UtcNow() +
                                                      TimeSpan::FromMilliseconds(each.boosterMillisecondsLeft));
        EXPECT_EQ(player->IsVIP(), each.vip);
        EXPECT_EQ(player->IsVIPOfMetalOrHigher(VIPType::BRONZE), each.bronzeOrHigher);
        EXPECT_EQ(player->HasAutoDaubBooster(), each.autoDaub);
    }
    // The last case left an expired gold membership, and the ring is still gold, as it follows the
    // metal and not the date. A metal outside the known ones gets the plain ring.
    EXPECT_EQ(player->GetVIPAvatarRing(), Sprite::Named("icons/ring_gold"));
    EXPECT_EQ(player->GetVIPAvatarRing(static_cast<VIPType>(4)), Sprite::Named("icons/ring_none"));

    player->SetPlayerTier("HIGH_LIMIT");
    EXPECT_FALSE(player->IsHigherTier());
    // The names are compared with their case. An empty tier is 1, and a spelling that is not known
    // falls to 0.
    for (const auto& [tier, index] : {std::pair{"", 1}, {"highRoller", 2}, {"HIGHROLLER", 0}})
        EXPECT_EQ(player->GetTierIndex(tier), index) << tier;
}

TEST_F(PlayerDataManagerTest, TheDeviceRemembersItsChoices) {
    player->EnableSFX(false);
    player->EnableAutoDaub(true);
    player->SetPlayerName("Ada");
    // A guest's name does not replace the one remembered, even with blanks around it.
    player->SetPlayerName(" GUEST ");
    player->SetBingoRewardExpireDate(Clock::UtcNow().AddHours(1));
    // Only the stored value matters here: a 2 reads as switched off.
    Preferences::SetInt("EnableMusic", 2);
    Profile::CurrentTheme = Theme::FromValue(3);
    // Asking is also what marks the theme as seen. The same questions are answered with no further
    // down, and a new theme answers yes again.
    EXPECT_TRUE(player->IsSlotFirstOpen());
    EXPECT_TRUE(player->IsSlotFirstSpin());

    // Stands for a restart of the app. The weak pointer goes empty with the node and has to be
    // fetched again, and what the new manager knows comes from the preferences.
    player->GetNode().DestroyNow();
    PlayerDataManager::Create();
    player = PlayerDataManager::Instance();
    player->InitSettings();
    LogIn({});

    EXPECT_FALSE(player->isSFXEnable());
    EXPECT_FALSE(player->IsMusicEnable());
    EXPECT_TRUE(player->isVibrateEnable());
    EXPECT_FALSE(player->IsAutoDaubEnable()) << "it was switched on without the right to it";
    EXPECT_EQ(player->PlayerName(), "Ada");
    EXPECT_EQ(player->CurrentAvatar(), "default");
    EXPECT_TRUE(player->HasWatchedBingoRewardAds());
    EXPECT_FALSE(player->IsSlotFirstOpen() || player->IsSlotFirstSpin());
    Profile::CurrentTheme = Theme::FromValue(4);
    EXPECT_TRUE(player->IsSlotFirstOpen());
}

TEST_F(PlayerDataManagerTest, AnAppleUserIsCompletedFromTheRecordAndReported) {
    AppleSignInManager::Create();
    // The sign-in gives only an id, so the e-mail has to come from the record and the name from a
    // default.
    AppleSignInManager::Instance()->currentUser = {.userId = "a1"};
    AWSController::Instance()->currentAuthStatus = AWSController::AuthType::Apple;
    LogIn({{"appleEmail", "ada@example.com"},
           {"freeCoinsTimer", "2027-01-02T03:04:05Z"},
           {"submittedEntriesList", R"([{"submittedCount":4,"totalEntries":9}])"}});
    EXPECT_EQ(player->PlayerName(), "Apple User");

    // The reported entries are the 4 submitted, not the total of 9.
    player->UpdateEngagementUserProperties();
    EXPECT_THAT(
        pilot.Events(),
        Contains(AllOf(
            HasSubstr(R"({"identityType":"Apple","appleId":"a1","fullName":"Apple User","email":"ada@example.com",)"),
            HasSubstr(R"("entries":"4")"), HasSubstr(R"("notificationsEnabled":"True")"))));
    // The text stops after the seconds, so the check does not depend on how the rest of the time
    // is written. The booster's date was never set and must not be reported at all.
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"({"freeSpinTimer":"2027-01-02T03:04:05)")));
    EXPECT_THAT(pilot.Events(), Not(Contains(HasSubstr("bingoAutoDaubBoosterExpiration"))));
}

} // namespace
