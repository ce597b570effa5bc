/*
 * Checks what the legacy client sends and how it reads what comes back. Requests go to a server
 * process over a socket, to the sandbox with staged faults, or to a recorder that answers nothing,
 * depending on what a test needs to see. Where a reply matters, Keep supplies the callback that
 * stores it and Reply waits for it. The last two tests call the conversions and string helpers
 * directly, without the app.
 */
#include "backend/legacy/ServerTools.h"
#include "backend/legacy/TarvelFacade.h"
#include "backend/legacy/demo/Sample.h"
#include "backend/legacy/demo/TarvelServer.h"
#include "backend/legacy/demo/UserInfomation.h"
#include "backend/legacy/replies/TarvelObject.h"
#include "backend/legacy/transport/TarvelBridge.h"
#include "backend/legacy/transport/TarvelWebRequest.h"
#include "engine/world/Time.h"
#include "tests/support/AppTest.h"
#include "tests/support/SandboxProcess.h"

using testing::ElementsAre;
using namespace TarvelClient;

namespace {

class LegacyClientTest : public AppTest {
protected:
    using AppTest::AppTest;

    // Empties the slot before each request, so that Reply cannot return the answer to the one
    // before. There is one slot, so requests must be made and awaited in turn.
    Callback Keep() {
        m_reply.reset();
        return [this](const TarvelCallbackReturn& reply) { m_reply = reply; };
    }

    // Leaves the reply in the slot, so several checks can read the same one.
    TarvelCallbackReturn Reply() {
        pilot.Until("a legacy reply", [this] { return m_reply.has_value(); });
        if (!m_reply) throw std::runtime_error("No legacy reply came.");
        return *m_reply;
    }

private:
    std::optional<TarvelCallbackReturn> m_reply;
};

struct WithServer {
    SandboxProcess server;
};

// Bases are built in the order listed: the server must exist before LegacyClientTest is given its
// configuration, and it is destroyed only after the app.
struct LegacyOverASocket : WithServer, LegacyClientTest {
    LegacyOverASocket() : LegacyClientTest({.configuration = server.Configuration()}) {}
};

TEST_F(LegacyOverASocket, SendsTheExactQueryFormAndHeaders) {
    Tarvel::CreateCurrentUser(TarvelCurrentUserType::GUEST);
    auto& user = Tarvel::CurrentUser;
    if (!user) FAIL() << "There is no current user.";
    user->SetToken("mine");
    const Json fields{{"name", "A & é"}, {"vip", true}};

    Tarvel::LoadRows("echo", fields, Keep());
    // A space becomes +, the ampersand %26, é its two UTF-8 bytes and true the word True; every
    // pair ends in &, the last one too.
    EXPECT_EQ(Reply().Get<std::string>("request"), "GET /corvane_casino/echo/fetch?name=A+%26+%C3%A9&vip=True&");
    // The user has a token by now, but LoadRows does not send it; SaveUserRow below does.
    EXPECT_EQ(Reply().Get<std::string>("token"), "");
    EXPECT_THAT(Reply().Get<std::string>("timestamp"), testing::MatchesRegex("[0-9-]{10} [0-9:]{8}"));

    Tarvel::SaveUserRow("echo", fields, Keep());
    EXPECT_EQ(Reply().Get<std::string>("request"), "POST /corvane_casino/echo/edit");
    EXPECT_EQ(Reply().Get<std::string>("body"), "name=A+%26+%C3%A9&vip=True&");
    EXPECT_EQ(Reply().Get<std::string>("contentType"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Reply().Get<std::string>("token"), "mine");

    TarvelWebRequest threaded(RequestType::GET, "echo/fetch");
    threaded.SetCallback(Keep());
    std::thread([&] { threaded.SendThread(); }).join();
    EXPECT_EQ(Reply().GetURL(), threaded.GetBaseURL());

    pilot.Stage(R"({"sandbox": {"fault": {"route": "echo", "stall": true}}})");
    Tarvel::LoadRows("echo", Keep());
    // Gives the request a few frames to get under way before the clock jumps, so that the stall
    // ends as a TIMEOUT and not as a FAIL.
    pilot.Frames(5);
    Time::Advance(20); // As if the frame had taken that long.
    EXPECT_EQ(Reply().GetCallbackType(), CallbackType::TIMEOUT);

    server.Kill();
    Tarvel::LoadRows("echo", Keep());
    EXPECT_EQ(Reply().GetCallbackType(), CallbackType::FAIL);
}

TEST_F(LegacyClientTest, EverySenderReportsEachWayOfFailing) {
    using enum CallbackType;
    // The staged fault, the kind every sender must report, the error text from LoadRows, and the
    // text from TarvelWebRequest, which words a 404 differently.
    const std::tuple<Json, CallbackType, const char*, const char*> cases[] = {
        {{{"status", 404}, {"body", "{\"items\":[]}"}},
         FAIL,
         "HTTP 404",
         "NotFound tag=echo/fetch response=server_error"},
        {{{"status", 200}, {"body", "<html>"}},
         FAIL,
         "The reply is not a JSON object.",
         "The reply is not a JSON object."},
        {{{"stall", true}}, TIMEOUT, "timeout", "timeout"},
    };
    for (auto [fault, kind, error, threadedError] : cases) {
        // Three times, once for each sender below. The loop binds a copy of the case, which is why
        // the fault can be changed here.
        fault.update({{"route", "echo"}, {"times", 3}});
        pilot.Stage({{"sandbox", {{"fault", fault}}}});

        Tarvel::LoadRows("echo", Keep());
        EXPECT_EQ(std::pair(Reply().GetCallbackType(), Reply().GetError()),
                  std::pair(kind, std::optional<std::string>(error)));

        const auto old = std::make_shared<HttpRequestOld>(RequestType::GET, "echo/fetch");
        old->SetCallback(Keep());
        TarvelBridge::Instance()->SendRequest(old);
        EXPECT_EQ(Reply().GetCallbackType(), kind);
        EXPECT_TRUE(old->IsDone());

        TarvelWebRequest threaded(RequestType::GET, "echo/fetch");
        threaded.SetCallback(Keep());
        threaded.SendThread();
        EXPECT_EQ(std::pair(Reply().GetCallbackType(), Reply().GetError()),
                  std::pair(kind, std::optional<std::string>(threadedError)));
    }
}

// Notes each request passed to Send as one line of text and never calls back, so a test sees only
// what the services chose to send.
struct RecordingHttp : Http {
    std::vector<std::string> sent;

    std::unique_ptr<HttpCall> Send(::HttpRequest request, std::function<void(HttpResponse)>) override {
        const bool hasToken = std::ranges::count(request.headers, "X-Tarvel-Token", &HttpHeaders::value_type::first);
        // Drops the base address by its length and puts a space before the body: a GET without
        // fields reads "setting/fetch " with the space at its end.
        sent.push_back(request.url.substr(ServerTools::GetCompleteURL("").size()) + " " + request.body +
                       (hasToken ? "+token" : ""));
        return nullptr;
    }
    HttpResponse SendBlocking(::HttpRequest) override { return {}; }
};

TEST_F(LegacyClientTest, ServicesChooseTheirFields) {
    const auto& http = Provide<Http, RecordingHttp>();
    Tarvel::CreateCurrentUser(TarvelCurrentUserType::GUEST);
    Tarvel::Setting.Load("slots", "a", "k", {});
    // Absent values differ by service: here they are left out of the query, while the banner's
    // missing BTag is still sent, empty.
    Tarvel::Setting.Load(std::nullopt, "a", std::nullopt, {});
    Tarvel::Banner.Load("m", std::nullopt, 3, {});
    Tarvel::Leaderboards.LoadByTopGame("k", static_cast<GameSortBy>(3), {});
    Tarvel::Friendship.ChangeFriendTag("1", std::nullopt, "t", {});
    // The route decides the form: this one sends the key as the field name and no token, the next
    // sends value and logger with the token.
    Tarvel::UserSetting.SaveData("k", 1, "usersettings/add_avatar", {}, "log");
    Tarvel::UserSetting.SaveData("k", 1, "other", {}, "log");
    auto& user = Tarvel::CurrentUser;
    if (!user) FAIL() << "There is no current user.";
    user->SetSetting("tag", 2);
    user->SaveSettings();
    user->Logout();
    // Nothing is sent after the logout: the expected list goes straight from user_setting/edit to
    // pets/edit.
    user->SaveSetting("tag", 3);
    TarvelObject row("pets");
    row["legs"] = 4;
    row.Save();
    Node::Create("Sample").AddComponent<Sample>()->SaveGameSetting();

    EXPECT_THAT(http.sent,
                ElementsAre("setting/fetch?setting_key=k& ", "setting/fetch ",
                            "banner/get_WSbanners?MTag=m&BTag=&session=3& ", "leaderboard/top_game?key=k&sortby=& ",
                            "friend/ChangeFriendTag user_id=1&tag=t&+token",
                            "usersettings/add_avatar k=1&tarvelRequest=True&", "other value=1&logger=log&+token",
                            "user_setting/edit logger=&tag=2&+token", "pets/edit legs=4&",
                            "setting/fetch_by_category?category=holdem-tables& "));
}

TEST_F(LegacyClientTest, TheDemoChecksItsTokenUnderTheConfiguredKeyAndSurvivesAFailedLoad) {
    pilot.Stage(R"({"sandbox": {"fault": {"route": "fetch_by_category", "status": 500}}})");
    const auto sample = Node::Create("Sample").AddComponent<Sample>();
    sample->FacebookLogin();
    pilot.Wait(1);
    // Plays the server's part by hashing the demo token under a given key; the callback must
    // accept only the configured one.
    const auto loginWithKey = [&](const std::string& key) {
        return sample->FacebookLoginCallback(
            TarvelCallbackReturn({{"token", ServerTools::TarvelEncrypt("demo-access-token", key)}}));
    };
    EXPECT_TRUE(loginWithKey("sandboxLegacyKey"));
    EXPECT_FALSE(loginWithKey("another16charKey"));

    TarvelServer::Create();
    TarvelServer::Instance()->SendRequest(TarvelServer::REQUEST_TAG::FACEBOOK_LOGIN_REQUEST);
    EXPECT_TRUE(TarvelServer::Instance()->IsRequestEmpty());
    TarvelServer::Instance()->TimeoutRequest();
    EXPECT_TRUE(TarvelServer::Instance()->IsRequestTimeout());
    EXPECT_FALSE(UserInfomation{"1"}.deviceID.empty());
}

TEST(LegacyReply, ConvertsByTheLegacyRules) {
    const auto reply = TarvelCallbackReturn::FromBody(
        R"({"half":2.5,"odd":3.5,"text":" 7","exponent":1e3,"flag":true,"nothing":null,"negative":-1,"error":null,)"
        R"("items":[{"now":"2027-03-01 10:00:00"}]})");
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A leading space is
    // accepted, an exponent gives 0, and null gives 0 where an absent key throws.
    for (const auto& [key, expected] :
         std::map<std::string, int>{{"half", 2}, {"odd", 4}, {"text", 7}, {"exponent", 0}, {"flag", 1}, {"nothing", 0}})
        EXPECT_EQ(reply.Get<int>(key), expected) << key;
    EXPECT_EQ(reply.Get<std::string>("flag"), "True");
    EXPECT_EQ(reply.GetItems().at(0).Get<DateTime>("now"), DateTime(2027, 3, 1, 10));
    EXPECT_ANY_THROW(reply.Get<int>("absent"));
    EXPECT_ANY_THROW(reply.Get<uint64_t>("negative"));

    int value = 0;
    // Stricter than Get, which rounds the same 2.5 to 2: here the conversion fails and the
    // fallback 9 is stored.
    EXPECT_FALSE(reply.TryGetValue("half", value, 9));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(reply.HasError());
    EXPECT_EQ(TarvelCallbackReturn::FromBody(R"({"error":5})").GetError(), "5");
}

TEST(ServerTools, HashesAndEditsFlags) {
    EXPECT_EQ(ServerTools::TarvelEncrypt("text", "key"),
              "ec424af1fa55b178c9e98914f51444774572f82b632fedce44b1b0eb7c172d82");
    // Reversed by character, not by byte, or the two bytes of é and the four of the emoji would be
    // torn apart.
    EXPECT_EQ(ServerTools::Reverse("aé🎰"), "🎰éa");
    // Setting index 3 of a single flag fills the gap with zeros, while reading past the end gives
    // an empty string and not 0.
    EXPECT_EQ(ServerTools::SetFlag("1", 3, '1'), "1001");
    EXPECT_EQ(ServerTools::GetFlag("10", 5), "");
    // Any character but 1 must read as false, so the x comes back as 0.
    EXPECT_EQ(ServerTools::BoolsToFlagString(ServerTools::FlagStringToBools("1x1")), "101");
}

} // namespace
