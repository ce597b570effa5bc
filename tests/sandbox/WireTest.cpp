/*
 * Talks to the backend as a client on the network does, with signed requests and socket messages.
 * A signing client makes a request, Send hands it to the backend, and what comes over a socket
 * gathers in one list until a test takes it. Signatures, tokens and kept replies depend on the
 * time, so the tests move the shared clock forward and sign again. The last test stands apart and
 * spoils a reply without a backend.
 */
#include "core/Encoding.h"
#include "sandbox/wire/Faults.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/SigningClient.h"

namespace sandbox {
namespace {

struct SandboxWire : SandboxTest {
    const std::string origin = "https://localhost:18443";

    HttpResponse Send(const HttpRequest& request) {
        const HttpReply reply =
            backend.Handle({request.method, request.url.substr(origin.size()), request.headers, request.body});
        return {reply.status, reply.body};
    }

    SigningClient NewClient() {
        // The client sends its own requests through this fixture and holds a pointer to it, so it
        // must not outlive the test.
        return {origin, [this](const HttpRequest& request) { return Send(request); }};
    }

    std::string SignIn(const SigningClient& client, const std::string& device) {
        const HttpResponse response =
            Send(client.Signed("POST", "/prod/player", JsonText({{"deviceId", device}}), now));
        // A refused sign-in has no playerId, and at() then throws, which ends the test here and
        // not at some later check.
        return ParseJson(response.body).at("playerId");
    }

    // Signs a request that is never sent, and keeps its headers as a JSON object. Socket messages
    // carry their authorization in that form, so the target and body given here must be those the
    // backend will check against.
    Json SocketHeaders(const SigningClient& client, const std::string& target, const std::string& body) const {
        Json headers;
        for (const auto& [name, value] : client.Signed("POST", target, body, now, "appsync").headers)
            headers[name] = value;
        return headers;
    }

    // Opens a socket and starts the conversation at once, so the replies to the start are already
    // waiting for Heard. A bad signature does not make this throw: the socket opens, and the error
    // comes as a message.
    int Connect(const Json& headers) {
        const HttpMessage upgrade{"GET",
                                  "/graphql/realtime?header=" + Encoding::ToBase64(JsonText(headers)) + "&payload=e30=",
                                  {{"Sec-WebSocket-Protocol", "graphql-ws"}}};
        const Peer peer{[this](const std::string& text) { received.push_back(ParseJson(text)); }};
        const std::optional<int> socket = backend.Connect(upgrade, peer);
        if (!socket) throw std::runtime_error("The sandbox refused the socket.");
        backend.Receive(*socket, R"({"type":"connection_init"})");
        return *socket;
    }

    /// The types of the messages since the last call.
    std::string Heard() {
        std::vector<std::string> types;
        // Taking the list and leaving an empty one in a single step makes the next call begin with
        // new messages. The loop keeps the old list alive while it runs.
        for (const Json& message : std::exchange(received, {}))
            types.push_back(message["type"]);
        return Text::Join(types, " ");
    }

    // Grows until Heard is called. A test that reads it directly leaves the messages in place for
    // the next Heard.
    std::vector<Json> received;
};

TEST_F(SandboxWire, OnlyAFreshSignatureOfThePlayersOwnIdentityPasses) {
    const SigningClient owner = NewClient();
    const SigningClient other = NewClient();
    // Both clients sign in, so the refusal of the second is about whose player it is and not about
    // a missing sign-in.
    const std::string address = "/prod/batch/badges/" + SignIn(owner, "phone");
    SignIn(other, "tablet");
    const auto errorOf = [&](const HttpRequest& request) { return ParseJson(Send(request).body)["errorCode"]; };

    EXPECT_EQ(Send(owner.Signed("GET", address, "", now)).status, 200);
    EXPECT_EQ(errorOf(other.Signed("GET", address, "", now)), "NOT_THIS_PLAYER");
    EXPECT_EQ(errorOf(NewClient().Signed("GET", address, "", now)), "NOT_SIGNED_IN");
    EXPECT_EQ(errorOf({"GET", origin + address}), "MissingAuthenticationTokenException");
    EXPECT_EQ(errorOf(owner.Signed("GET", address, "", now.AddMinutes(-6))), "RequestTimeTooSkewed");

    HttpRequest withoutToken = owner.Signed("GET", address, "", now);
    // Relies on the client putting the session token last among its headers. If that order
    // changes, another header is lost and the error is a different one.
    withoutToken.headers.pop_back();
    EXPECT_EQ(errorOf(withoutToken), "UnrecognizedClientException");

    // The signature is made afresh at the new time, so the age of the token is what remains to be
    // refused.
    now = now.AddHours(1);
    EXPECT_EQ(errorOf(owner.Signed("GET", address, "", now)), "ExpiredTokenException");
}

TEST_F(SandboxWire, AQueryGetsItsSelectionAndAnythingElseErrors) {
    const SigningClient client = NewClient();
    const auto ask = [&](const std::string& query) {
        return ParseJson(Send(client.Signed("POST", "/graphql", JsonText({{"query", query}}), now, "appsync")).body);
    };
    // The key holds an escaped quote followed by a brace and a parenthesis, which a parser must
    // read as text and not as the end of the arguments. A field the record lacks comes back as
    // null, and sk, which was not selected, is left out.
    EXPECT_EQ(JsonText(ask(R"(query Q { getNotice(pk: "a \"}(", sk: "b") { pk, absent } })")),
              R"({"data":{"getNotice":{"pk":"a \"}(","absent":null}}})");
    for (const char* query : {"", "{ getNothing { pk } }", "{ getNotice(pk: \"a", "{ getNotice { pk"})
        EXPECT_TRUE(ask(query).contains("errors")) << query;
}

TEST_F(SandboxWire, ASubscriptionHearsItsOwnRecordsFromASignedStartUntilItsStop) {
    const SigningClient client = NewClient();
    // Signed for a path other than the one a connection needs, so the socket opens but reports an
    // error.
    Connect(SocketHeaders(client, "/graphql/elsewhere", "{}"));
    EXPECT_EQ(Heard(), "connection_error");
    const int socket = Connect(SocketHeaders(client, "/graphql/connect", "{}"));
    EXPECT_EQ(Heard(), "connection_ack ka");

    const std::string data = JsonText({{"query", R"(subscription S { onNotice(pk: "mine") { text } })"}});
    // Sends the same subscription each time and varies the text that is signed, so "something
    // else" gives a valid signature for the wrong content.
    const auto start = [&](const std::string& signedText) {
        const Json extensions = {{"authorization", SocketHeaders(client, "/graphql", signedText)}};
        backend.Receive(
            socket,
            JsonText({{"id", "1"}, {"payload", {{"data", data}, {"extensions", extensions}}}, {"type", "start"}}));
        return Heard();
    };
    EXPECT_EQ(start("something else"), "error");
    EXPECT_EQ(start(data), "start_ack");

    Stage(R"({"push": {"onNotice": {"pk": "theirs", "text": "no"}}})");
    Stage(R"({"push": {"onNotice": {"pk": "mine", "text": "yes"}}})");
    // Two records were pushed and one has the key asked for. The list is read in place, so this
    // message is counted again by the last Heard.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(JsonText(received[0]), R"({"type":"data","id":"1","payload":{"data":{"onNotice":{"text":"yes"}}}})");

    backend.Receive(socket, R"({"type":"stop","id":"1"})");
    Stage(R"({"push": {"onNotice": {"pk": "mine", "text": "late"}}})");
    Wait(60);
    // The data is the "yes" record from before. The "late" one, pushed after the stop, would show
    // as a second data after complete.
    EXPECT_EQ(Heard(), "data complete ka");
}

TEST_F(SandboxWire, APostThatComesAgainWithItsKeyGetsItsFirstReplyAndChangesNothing) {
    const SigningClient other = NewClient();
    const std::string otherId = SignIn(other, "tablet");
    // The last to sign in is the one staged.
    const SigningClient owner = NewClient();
    const std::string id = SignIn(owner, "phone");
    Stage(R"({"player": {"coins": 10000}, "spin": ["lose", "lose", "lose", "lose"]})");
    const auto spin = [&](const SigningClient& client, const std::string& player, const std::string& key,
                          const std::string& bet = "1000", const std::string& body = "") {
        HttpRequest request =
            client.Signed("POST", "/prod/slots/" + player + "/" + bet + "/sushiroll/stickywild-sushiroll-0", body, now);
        // Added after signing, so the key is no part of the signature. An empty key sends no
        // header at all.
        if (!key.empty()) request.headers.emplace_back(Sandbox::idempotencyHeader, key);
        return Send(request);
    };
    // Reads the balance from the world itself, since a replayed reply would repeat an old one. The
    // player must exist, as the result of the search is used without a check.
    const auto coins = [&](const std::string& player) {
        int64_t held = 0;
        backend.Edit([&](World& world) { held = world.FindPlayer(player)->coins; });
        return held;
    };
    const int64_t otherCoins = coins(otherId);

    const HttpResponse first = spin(owner, id, "a");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(ParseJson(first.body)["data"]["coins"], 9000);
    // Thirty seconds later the date and the signature differ. The backend must know the request by
    // caller, key and content, and must not play the next staged spin.
    now = now.AddSeconds(30);
    EXPECT_EQ(spin(owner, id, "a").body, first.body) << "signed afresh, and still the same request";
    EXPECT_EQ(coins(id), 9000);
    EXPECT_TRUE(backend.Sent("POST slots/").back().replayed);

    // Another key, or none, is another call; and a key is the caller's own.
    EXPECT_EQ(ParseJson(spin(owner, id, "b").body)["data"]["coins"], 8000);
    EXPECT_EQ(ParseJson(spin(owner, id, "").body)["data"]["coins"], 7000);
    EXPECT_EQ(ParseJson(spin(other, otherId, "a").body)["data"]["coins"], otherCoins - 1000);
    // A different bet changes the address and the next case changes the body. Both are refused
    // under a used key and charge nothing, so of the 10,000 coins the three spins that counted
    // leave 7000.
    EXPECT_EQ(ParseJson(spin(owner, id, "a", "2000").body)["errorCode"], "IDEMPOTENCY_KEY_REUSED");
    EXPECT_EQ(ParseJson(spin(owner, id, "a", "1000", "{}").body)["errorCode"], "IDEMPOTENCY_KEY_REUSED");
    EXPECT_EQ(coins(id), 7000);

    // A refusal changed nothing, so it is not kept: the same request may yet succeed.
    Stage(R"({"player": {"coins": 500}})");
    EXPECT_EQ(ParseJson(spin(owner, id, "c").body)["data"]["errorCode"], "SLOTS_PLAYER_NO_COINS");
    Stage(R"({"player": {"coins": 5000}})");
    EXPECT_EQ(ParseJson(spin(owner, id, "c").body)["data"]["coins"], 4000);

    // Long after any resend, the reply is forgotten. The same identity asks, since its kept replies are its own.
    now = now.AddHours(25);
    Wait(1);
    ASSERT_EQ(ParseJson(spin(owner, id, "b").body)["errorCode"], "ExpiredTokenException");
    // A copy keeps the identity, while a new client would have another one and so none of these
    // kept replies. Only its token is renewed.
    SigningClient later = owner;
    later.Renew();
    // 4000 less 1000 shows a new spin. The kept reply to this key would have said 8000.
    EXPECT_EQ(ParseJson(spin(later, id, "b").body)["data"]["coins"], 3000);
}

// The first call can change what the checks of its caller find: a deletion leaves no player behind.
TEST_F(SandboxWire, AResendIsAnsweredAsTheFirstEvenWhenThatDeletedTheCallerButOnlyToThatCaller) {
    const SigningClient owner = NewClient();
    const std::string id = SignIn(owner, "phone");
    const SigningClient other = NewClient();
    // Signed in as well, so that it is later turned away for not being this player and not for
    // lacking a sign-in.
    SignIn(other, "tablet");
    const auto remove = [&](const SigningClient& client, const std::string& key) {
        HttpRequest request = client.Signed("POST", "/prod/v2/player/delete/" + id, "", now);
        request.headers.emplace_back(Sandbox::idempotencyHeader, key);
        return Send(request);
    };
    const HttpResponse first = remove(owner, "a");
    ASSERT_EQ(first.status, 200);
    // The player is gone by now, so the kept reply must be found before the check that the caller
    // has a player. That check is what stops the new key below.
    const HttpResponse again = remove(owner, "a");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);
    EXPECT_TRUE(backend.Sent("player/delete/").back().replayed);
    EXPECT_EQ(ParseJson(remove(owner, "b").body)["errorCode"], "NOT_SIGNED_IN");
    // The same key from another caller must not reach the kept reply, so the usual check of
    // ownership answers.
    EXPECT_EQ(ParseJson(remove(other, "a").body)["errorCode"], "NOT_THIS_PLAYER");
}

TEST(SandboxFaults, AManglingSpoilsEveryLevelOfTheRealReplyButItsStatus) {
    const Json real = {{"status", true}, {"data", {{"a", 1}, {"b", {{"c", "x"}, {"d", Json::array({2})}}}}}};
    // In each object below the top, remove drops the first field and retype swaps the first field
    // for a value of another type. Reindex adds 1000 to the numbers, inside arrays too: 1 becomes
    // 1001 and 2 becomes 1002. The status stays, so the reply still looks like a success.
    const std::pair<const char*, Json> cases[] = {
        {"remove", {{"status", true}, {"data", {{"b", {{"d", Json::array({2})}}}}}}},
        {"retype", {{"status", true}, {"data", {{"a", "x"}, {"b", {{"c", 7}, {"d", Json::array({2})}}}}}}},
        {"reindex", {{"status", true}, {"data", {{"a", 1001}, {"b", {{"c", "x"}, {"d", Json::array({1002})}}}}}}},
    };
    for (const auto& [mangle, spoilt] : cases) {
        const HttpReply reply = Fault{.mangle = mangle}.Spoil([&](bool) { return HttpReply::Of(real); });
        EXPECT_EQ(ParseJson(reply.body), spoilt) << mangle;
    }
}

} // namespace
} // namespace sandbox
