/*
 * Checks what the Google and Apple managers remember of a user between sign-ins and how they
 * report outcomes. Stored records are read back through Preferences or GetPreviousUser, while
 * logins are staged, run for two frames and gathered as text in `heard`. The order of that list
 * shows who was answered and in what turn, and a missing or extra callback changes its length.
 */
#include "backend/login/AppleSignInManager.h"
#include "backend/login/GoogleSignInManager.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

namespace {

using GoogleUser = GoogleSignInManager::GoogleUser;
using testing::ElementsAre;

class SignInManagersTest : public AppTest {
protected:
    SignInManagersTest() {
        GoogleSignInManager::Create();
        AppleSignInManager::Create();
    }

    // Throws because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that has a result.
    static GoogleUser PreviousUser() {
        const std::optional<GoogleUser> user = GoogleUser::GetPreviousUser();
        if (!user) throw std::runtime_error("No user is kept.");
        return *user;
    }

    std::vector<std::string> heard;
    const std::function<void(const std::string&)> hear = [this](const std::string& text) { heard.push_back(text); };
};

TEST_F(SignInManagersTest, ARecordIsCompletedOnlyFromTheSameAccount) {
    GoogleUser::FromGoogle({"a", "Ann", "Lee", "ann@example.com", "https://p/s96-c/a", "token-a"}).SaveUser();
    // The saved text has no token, and the picture's size in the address has grown from s96 to
    // s384.
    EXPECT_EQ(
        Preferences::GetString("GoogleUser"),
        R"({"UserId":"a","GivenName":"Ann","FamilyName":"Lee","Email":"ann@example.com","ImageUrl":"https://p/s384-c/a"})");

    // An empty id counts as the same account. The new name wins over the kept one, the email is
    // filled in, and the token comes back although the saved text lacks it.
    for (const char* sameAccount : {"a", ""}) {
        const GoogleUser user = GoogleUser::FromGoogle({.userId = sameAccount, .givenName = "Annie"});
        EXPECT_THAT((std::vector{user.UserId, user.GivenName, user.Email, user.IdToken}),
                    ElementsAre("a", "Annie", "ann@example.com", "token-a"));
    }
    // The three fields are joined so that one comparison proves that none of Ann's details reached
    // the other account.
    const GoogleUser other = GoogleUser::FromGoogle({.userId = "b"});
    EXPECT_EQ(other.GivenName + other.Email + other.IdToken, "");
}

TEST_F(SignInManagersTest, SigningOutErasesTheTokenWhereverItWasKept) {
    // Written by hand because SaveUser leaves the token out of the text; such a record is still
    // read with its token, and Logout must erase it there too.
    Preferences::SetString("GoogleUser", R"({"UserId": "a", "Email": "ann@example.com", "IdToken": "old"})");
    EXPECT_EQ(PreviousUser().IdToken, "old");
    GoogleSignInManager::Instance()->Logout();
    EXPECT_EQ(PreviousUser().IdToken, "");

    // This token is not in the saved text, so Logout must forget it elsewhere. The email is not
    // given here either: it is completed from the kept record and has to survive the logout.
    GoogleUser::FromGoogle({.userId = "a", .idToken = "new"}).SaveUser();
    GoogleSignInManager::Instance()->Logout();
    EXPECT_EQ(PreviousUser().IdToken, "");
    EXPECT_EQ(PreviousUser().Email, "ann@example.com");
}

TEST_F(SignInManagersTest, GoogleNamesEachFailureAndAnswersOnlyTheLatestCaller) {
    const auto google = GoogleSignInManager::Instance();
    const auto onSuccess = [&](const GoogleUser& user) { hear(user.GivenName); };
    for (const char* next : {"Cancel", "Fail", "FailUnexpectedly", "Succeed"}) {
        // Holds before every round, the last included, so none of the three failures may leave a
        // user behind.
        EXPECT_FALSE(google->currentUser);
        pilot.Stage({{"google", {{"next", next}}}});
        google->Login(onSuccess, hear);
        pilot.Frames(2);
    }
    // Both calls are made before a frame passes. The second replaces the first, whose callback
    // must stay silent, and adds the second "Alex".
    google->Login([](const GoogleUser&) { FAIL(); }, {});
    google->LoginSilently(onSuccess, hear);
    pilot.Frames(2);
    EXPECT_THAT(heard, ElementsAre("Canceled login", "NetworkError The account service cannot be reached.",
                                   "Unexpected Exception: The sign-in client stopped.", "Alex", "Alex"));
}

TEST_F(SignInManagersTest, AppleKeepsTheNameThatItWasToldOnce) {
    const auto apple = AppleSignInManager::Instance();
    // The second answer brings no token, yet the same name and token must be heard again, so both
    // come from what the first sign-in left.
    for (const char* next : {"Succeed", "SucceedWithoutToken"}) {
        pilot.Stage({{"apple", {{"next", next}}}});
        apple->Login([&](const auto& user) { hear(user.displayName + (user.idToken.empty() ? "" : " with a token")); },
                     hear);
        pilot.Frames(2);
    }
    const auto& user = apple->currentUser;
    // FAIL returns from the test, so the user is not read below when there is none.
    if (!user) FAIL() << "Nobody signed in.";
    apple->GetState(user->userId, [&](auto state) { hear(EnumName(state)); }, hear);
    pilot.Frames(2);
    EXPECT_THAT(heard, ElementsAre("Alex Rivera with a token", "Alex Rivera with a token", "Authorized"));
}

} // namespace
