/*
 * Turns each request into a reply and records the pair in a journal. Handle takes the lock, brings
 * the clock up to date and nests three layers: Exchanged applies staged faults and writes the
 * journal, Attempt runs one transaction and turns exceptions into replies, and Answer picks the
 * identity pool, a GraphQL query or a REST route. Signed routes end in AnswerOnce, which replays a
 * kept reply or runs the handler. m_replayed and m_acted carry what happened in the inner layers
 * back out to Exchanged, so they mean something only while the lock is held for that one request.
 */
#include "sandbox/Sandbox.h"

#include "core/Encoding.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/Registry.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

constexpr size_t journalLength = 2000;

/// Longer than the gateway goes on sending a request again, by far.
const auto keepRepliesFor = TimeSpan::FromHours(24);

// A type of its own lets Attempt answer 404 here and 500 for other unexpected exceptions.
struct UnknownRoute : std::runtime_error {
    UnknownRoute() : runtime_error("there is no such route") {}
};

/// Thrown to roll back a transaction whose reply is wanted without its effect.
struct Undone {};

/// What a request that may come again was answered, for the next time it comes.
struct KeptReply {
    // As CallOf gives it. Compared on a replay, so that a key reused for another route is told
    // apart too.
    std::string call;
    /// Of the request's body, so that a key reused with another body is told apart.
    std::string digest;
    int status = 0;
    std::string contentType;
    std::string body;
    JSON_FIELDS(call, digest, status, contentType, body)
};

std::string CallOf(const HttpMessage& message) {
    if (const std::string operation = IdentityPool::OperationOf(message); !operation.empty())
        return "POST identity/" + operation;
    // A socket's query holds its credentials.
    if (PathOf(message.target) == Subscriptions::path) return "CONNECT graphql/realtime";
    // Skips the prefix or, failing that, one leading character. For an empty target the bool
    // converts to 0, because substr(1) of an empty string would throw.
    const size_t start = message.target.starts_with(apiPrefix) ? apiPrefix.size() : !message.target.empty();
    return message.method + " " + message.target.substr(start);
}

} // namespace

// A null body adds nothing, not even the space, as in "GET batch/login/1234 -> 200".
std::string Exchange::ToString() const {
    return fmt::format("{}{} -> {}", call, body.is_null() ? "" : " " + JsonText(body), status);
}

// m_onFault is declared before m_world and is therefore copied out before the options are moved.
// Swapping the two declarations would make it read options already moved from.
Sandbox::Sandbox(Options options) : m_onFault(options.onFault), m_world(std::move(options)) {}

HttpReply Sandbox::Handle(const HttpMessage& message) {
    const Lock lock(m_mutex);
    // Handled ahead of Exchanged, so that staged faults and the offline switch do not touch it.
    // Otherwise an offline sandbox could not be told over HTTP to come back. Such a request is not
    // journalled either.
    if (message.method == "POST" && message.target == "/sandbox/stage") return AnswerStaging(message);
    // Done before the request's own transaction, so that the clock's work stands even if a fault
    // then has the request undone.
    Advance();
    return Exchanged(message, [&](bool keep) {
        HttpReply reply = Attempt(CallOf(message), [&] { return Answer(message); }, keep);
        // AnswerOnce sets m_acted as soon as a handler returns. This narrows it to requests that
        // are kept and that changed the world, so a plain read does not count.
        m_acted = keep && m_acted && m_world.Changed();
        return reply;
    });
}

std::optional<int> Sandbox::Connect(const HttpMessage& upgrade, Peer peer) {
    constexpr int switchingProtocols = 101;
    const Lock lock(m_mutex);
    // The socket is made only once Exchanged has returned 101, so a fault that drops the reply or
    // alters its status leaves no socket behind.
    const HttpReply reply = Exchanged(upgrade, [&](bool) -> HttpReply {
        const bool understood = PathOf(upgrade.target) == Subscriptions::path &&
                                Text::Contains(upgrade.Header("Sec-WebSocket-Protocol"), Subscriptions::subprotocol);
        return {.status = understood ? switchingProtocols : 400};
    });
    if (reply.status != switchingProtocols) return std::nullopt;
    return m_subscriptions.Connect(upgrade.target, std::move(peer));
}

void Sandbox::Receive(int socket, const std::string& text) {
    const Lock lock(m_mutex);
    Advance();
    // The reply is thrown away. Attempt is used for its transaction, its delivery of pushes and
    // its reporting of errors.
    Attempt("a socket's message", [&] {
        m_subscriptions.Receive(socket, text);
        return HttpReply{};
    });
}

void Sandbox::Disconnect(int socket) {
    const Lock lock(m_mutex);
    m_subscriptions.Disconnect(socket);
}

void Sandbox::Advance() {
    const Lock lock(m_mutex);
    const int64_t second = m_world.ReadClock().ToUnixMilliseconds() / 1000;
    // The second is stored before the work runs, so a nested call returns here. Readings of 10,250
    // ms and 10,900 ms are both second 10, and the later one does nothing. A jump of an hour runs
    // the work once, not 3,600 times.
    if (std::exchange(m_lastTickSecond, second) == second) return;
    Attempt("the clock", [&] {
        m_world.ForgetRepliesKeptBefore((m_world.Now() - keepRepliesFor).ToUnixMilliseconds());
        for (const auto& work : m_world.Areas().onTick)
            work(m_world);
        m_subscriptions.KeepAlive();
        return HttpReply{};
    });
}

// The reply lives outside the transaction's lambda, so it survives the throw of Undone and can be
// returned although its effects are rolled back.
HttpReply Sandbox::Attempt(const std::string& call, const std::function<HttpReply()>& answer, bool keep) {
    HttpReply reply;
    try {
        const auto pushes = m_world.Transact([&] {
            reply = answer();
            if (!keep) throw Undone();
        });
        // Delivered only after the transaction has ended, so subscribers do not hear of changes
        // that were rolled back.
        for (const World::Push& push : pushes)
            m_subscriptions.Deliver(push);
        return reply;
    } catch (const Undone&) {
        return reply;
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer: it keeps its own body and status, and is not reported
        // to m_onFault.
        return HttpReply::Of(refusal.body, refusal.httpStatus);
    } catch (const std::exception& error) {
        Call(m_onFault, fmt::format("The sandbox could not answer {}: {}", call, error.what()));
        const bool unknown = dynamic_cast<const UnknownRoute*>(&error) != nullptr;
        return HttpReply::Of({{"status", false}, {"errorCode", unknown ? "UNKNOWN_ROUTE" : "INTERNAL_ERROR"}},
                             unknown ? 404 : 500);
    }
}

HttpReply Sandbox::Exchanged(const HttpMessage& message, const std::function<HttpReply(bool keep)>& answer) {
    Exchange exchange{message.Header("Host"), CallOf(message), WithoutSecrets(ParseJson(message.body))};
    // While offline, every exchange is dropped without asking m_faults, so staged faults are not
    // used up.
    const auto fault = m_offline ? Fault{.drop = true} : m_faults.Take(exchange.host, exchange.call);
    // Cleared before the answer runs, or a flag from the request before would end up in this one's
    // journal entry.
    m_replayed = m_acted = false;
    HttpReply unspoilt;
    // The lambda saves the backend's reply on its way into Spoil, so that both versions can be
    // journalled when their bodies differ.
    HttpReply reply = fault ? fault->Spoil([&](bool keep) { return unspoilt = answer(keep); }) : answer(true);

    exchange.replayed = m_replayed;
    exchange.acted = m_acted;
    exchange.status = reply.status;
    if (Text::Contains(reply.contentType, "json")) exchange.reply = WithoutSecrets(ParseJson(reply.body));
    if (fault && Text::Contains(unspoilt.contentType, "json") && unspoilt.body != reply.body)
        exchange.unspoilt = WithoutSecrets(ParseJson(unspoilt.body));
    // At 2,000 entries the oldest leaves before the new one enters, so the journal does not
    // outgrow journalLength.
    if (m_journal.size() == journalLength) m_journal.pop_front();
    m_journal.push_back(std::move(exchange));
    return reply;
}

HttpReply Sandbox::Answer(const HttpMessage& message) {
    if (!IdentityPool::OperationOf(message).empty()) return m_pool.Answer(message);
    if (message.method == "POST" && message.target == "/graphql") return AnswerQuery(message);
    return AnswerRoute(message, false);
}

HttpReply Sandbox::AnswerRoute(const HttpMessage& message, bool trusted) {
    const Registry::Route* route = m_world.Areas().FindRoute(message.method, message.target);
    std::optional<Pattern::Values> values = route ? route->pattern.Match(message.target) : std::nullopt;
    if (!values) throw UnknownRoute();
    Request request{m_world, ParseJson(message.body), std::move(*values), &message};
    // Public routes stop here: they get no caller and no replay by key, and leave m_acted false.
    if (!route->isSigned) return route->handler(request);

    if (!trusted) request.identity = m_pool.Authenticate(message, "execute-api");
    // A trusted request has no identity and acts as the current player. Otherwise the player is
    // the one linked to the identity.
    request.caller = request.identity.empty() ? &m_world.CurrentPlayer()
                                              : m_world.FindPlayer(m_world.State<Identity>(request.identity).playerId);
    return AnswerOnce(request, *route);
}

HttpReply Sandbox::AnswerOnce(Request& request, const Registry::Route& route) {
    const std::string key = route.method == "POST" ? request.message->Header(idempotencyHeader) : "";
    // Scoped to the caller, so that nobody can read another's reply by its key. The first sign-in has an identity
    // and no player yet.
    const std::string owner = request.caller ? request.caller->id : "";
    const std::string scope = request.identity.empty() ? owner : request.identity;
    const std::string scopedKey = key.empty() || scope.empty() ? "" : scope + " " + key;
    const std::string call = CallOf(*request.message);
    const std::string digest = Encoding::ToHex(Encoding::Sha256(request.message->body));
    // Before the caller is checked: the first call may have changed that, as a deletion does.
    if (const auto kept = scopedKey.empty() ? std::nullopt : m_world.KeptReply(scopedKey)) {
        const auto first = FromJsonText<KeptReply>(*kept);
        // The same key with another call or body is a new request, not a retry, so it is refused
        // with 422 rather than given an unrelated reply.
        if (first.call != call || first.digest != digest) throw Refusal("IDEMPOTENCY_KEY_REUSED", 422);
        m_replayed = true;
        return {.status = first.status, .contentType = first.contentType, .body = first.body};
    }
    // Applies only to routes with {player} in their pattern: the id in the address must be the
    // caller's own.
    if (request.values.contains("player") && request.Caller().id != request.Value("player"))
        throw Refusal("NOT_THIS_PLAYER", 403);
    HttpReply reply = route.handler(request);
    m_acted = true;
    // Reached only if the handler did not throw, so a refusal is not kept and the same key can be
    // tried again.
    if (!scopedKey.empty())
        m_world.KeepReply(scopedKey, owner, m_world.NowMilliseconds(),
                          ToJsonText(KeptReply{call, digest, reply.status, reply.contentType, reply.body}));
    return reply;
}

HttpReply Sandbox::AnswerQuery(const HttpMessage& message) {
    // The identity returned is not used: a query handler receives just the world and its
    // arguments.
    m_pool.Authenticate(message, "appsync");
    const auto operation = GraphQlOperation::Parse(message.body);
    const auto& queries = m_world.Areas().queries;
    // The operation is tested first because its field is read on the right. An unknown query is
    // answered as a GraphQL error, not thrown, so m_onFault does not hear of it.
    if (!operation || !queries.contains(operation->field))
        return HttpReply::Of(GraphQlErrors("ValidationError", "No such query."));
    return HttpReply::Of(operation->Answer(queries.at(operation->field)(m_world, operation->arguments)));
}

} // namespace sandbox
