#pragma once

#include "sandbox/wire/Http.h"
#include "sandbox/world/Pattern.h"
#include "sandbox/world/Request.h"

#include <functional>

namespace sandbox {

struct Granted;
struct LevelUp;
struct Prize;

/// The replies that several areas fill in together.
enum class Composite {
    /// `playerGet.playerData` of the login batch.
    PlayerData,
    /// `numParticipants` and `topPlayersList` for the reply's `tournamentId`, as a machine loads and after each spin.
    TournamentStandings,
    /// The rest are the `data` of "batch/...". What is added to `Active` is in the login batch too.
    Login,
    Active,
    Badges,
    PlayerHistory,
    RecentWinners,
};

/// What the areas have asked for. Each adds to it in its `SANDBOX_AREA` block.
struct Registry {
    using Handler = std::function<Json(Request&)>;
    using Filler = std::function<void(Player&, Json& reply)>;
    using Resolver = std::function<Json(World&, const Json& arguments)>;
    using Order = std::function<void(World&, const Json& order)>;

    /// Signed routes of the REST API. The reply gets "status": true unless it has a status.
    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    /// An unsigned route with a reply of any kind. The pattern starts at the host: "claim", "prod/util".
    void Public(const std::string& method, const std::string& pattern, std::function<HttpReply(Request&)> handler);
    void Fill(Composite composite, Filler filler);

    /// A GraphQL query's record, or null. Only the selected members are sent.
    void Query(const std::string& field, Resolver resolver);
    /// A subscription that `World::Publish` feeds. What `current` gives, unless null, is pushed at its start.
    void Subscription(const std::string& field, Resolver current = {});

    /// A member of the pilot's `stage {"sandbox": {...}}`.
    void OnStage(const std::string& name, Order order);
    /// Whenever the clock shows another second, which after a restart or a skip can be days later.
    void OnTick(std::function<void(World&)> work) { onTick.push_back(std::move(work)); }
    /// To give a player what they start with. See `Player::veteran`.
    void OnNewPlayer(std::function<void(Player&)> work) { onNewPlayer.push_back(std::move(work)); }
    /// Before the login batch is filled in.
    void OnLogin(std::function<void(Player&)> work) { onLogin.push_back(std::move(work)); }
    /// To hand over this area's share of any prize.
    void OnGrant(std::function<void(Player&, const Prize&, Granted&)> work) { onGrant.push_back(std::move(work)); }
    /// Once for each level, when the player has just reached it.
    void OnLevelUp(std::function<void(Player&, LevelUp&)> work) { onLevelUp.push_back(std::move(work)); }

    // For the sandbox itself.

    struct Route {
        std::string method;
        Pattern pattern;
        bool isSigned;
        std::function<HttpReply(Request&)> handler;
    };

    static bool Enrol(const char* name, void (*area)(Registry&));
    static const Registry& Get();

    /// The most precise route for this address, or null.
    const Route* FindRoute(const std::string& method, std::string_view address) const;
    Json Filled(Composite composite, Player& player, Json reply) const;

    std::map<std::string, Route> routes;
    std::multimap<Composite, Filler> fillers;
    std::map<std::string, Resolver> queries;
    std::map<std::string, Resolver> subscriptions;
    std::map<std::string, Order> orders;
    std::vector<std::function<void(World&)>> onTick;
    std::vector<std::function<void(Player&)>> onNewPlayer;
    std::vector<std::function<void(Player&)>> onLogin;
    std::vector<std::function<void(Player&, const Prize&, Granted&)>> onGrant;
    std::vector<std::function<void(Player&, LevelUp&)>> onLevelUp;

private:
    void AddSigned(const std::string& method, const std::string& pattern, Handler handler);
};

} // namespace sandbox
