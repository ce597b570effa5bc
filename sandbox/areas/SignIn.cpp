#include "sandbox/Area.h"
#include "sandbox/wire/IdentityPool.h"

namespace sandbox {
namespace {

constexpr int64_t connectRewardCoins = 500'000;

struct Provider {
    std::string identityType;
    /// Starts the names of its members on the wire.
    std::string prefix;
    std::string nameMember;
    /// What is kept of an account. Its token is not: a device id alone must not be enough to get one.
    std::vector<std::string> members;
};

const Provider providers[] = {
    {"GOOGLE", "google", "FirstName", {"UserId", "FirstName", "LastName", "Email", "Photo"}},
    {"APPLE", "apple", "FullName", {"UserId", "FullName", "Email"}},
};

/// From a device or a provider's account to its player.
struct Link {
    static constexpr auto storedAs = "link";
    std::string playerId;
    JSON_FIELDS(playerId)
};

/// A player's `federatedIdentityData`.
struct Accounts {
    static constexpr auto storedAs = "accounts";
    std::map<std::string, std::string> members;
    JSON_FIELDS(members)
};

std::string TextIn(const Request& request, const std::string& member) {
    return FromJson<std::string>(Member(request.body, member));
}

/// Null for a guest, and for a sign-in that brings no account.
const Provider* ProviderOf(const Request& request) {
    for (const Provider& provider : providers)
        if (TextIn(request, "identityType") == provider.identityType &&
            !TextIn(request, provider.prefix + "UserId").empty())
            return &provider;
    return nullptr;
}

void KeepAccount(const Request& request, const Provider& provider, Player& player) {
    auto& kept = player.State<Accounts>().members;
    kept["identityType"] = provider.identityType;
    // Apple tells the name and the address only the first time.
    for (const std::string& member : provider.members)
        if (const std::string value = TextIn(request, provider.prefix + member); !value.empty())
            kept[provider.prefix + member] = value;
    if (kept.contains(provider.prefix + provider.nameMember)) player.name = kept[provider.prefix + provider.nameMember];
    if (kept.contains(provider.prefix + "Photo")) player.photo = kept[provider.prefix + "Photo"];
}

/// The account's player. A new account adopts the device's, unless that one has another account of this provider.
Player& SignInWith(const Provider& provider, Request& request, Player* onDevice, Json& reply) {
    World& world = request.world;
    Link& account = world.State<Link>(provider.identityType + "/" + TextIn(request, provider.prefix + "UserId"));
    Player* player = world.FindPlayer(account.playerId);
    if (!player) {
        const bool isFree = onDevice && !onDevice->State<Accounts>().members.contains(provider.prefix + "UserId");
        player = isFree ? onDevice : &world.UnclaimedPlayer();
        account.playerId = player->id;
        Grant(*player, {.cur3 = connectRewardCoins});
        reply["newFederatedIdentity"] = true;
        reply[provider.prefix + "ConnectReward"] = {{"reward", {{"cur3", connectRewardCoins}}}};
    }
    KeepAccount(request, provider, *player);
    return *player;
}

Json SignIn(Request& request) {
    World& world = request.world;
    if (TextIn(request, "deviceId").empty()) throw Refusal("PLAYER_POST_NO_DEVICE_ID");
    Link& device = world.State<Link>("device/" + TextIn(request, "deviceId"));
    Player* player = world.FindPlayer(device.playerId);

    const bool remembersPlayer = !TextIn(request, "playerId").empty();
    Json reply = {{"newInstall", !player},
                  {"reInstall", player && !remembersPlayer},
                  {"newFederatedIdentity", false},
                  {"reLogin", player && remembersPlayer}};
    const Provider* provider = ProviderOf(request);
    if (provider) player = &SignInWith(*provider, request, player, reply);
    if (!player) player = &world.UnclaimedPlayer();

    reply["playerId"] = device.playerId = player->id;
    world.SetCurrentPlayer(*player);
    if (!request.identity.empty()) world.State<Identity>(request.identity).playerId = player->id;

    const auto& accounts = player->State<Accounts>().members;
    const bool isExplicitGuest = !provider && FromJson<bool>(Member(request.body, "explicitGuest"));
    if (!accounts.empty() && !isExplicitGuest) reply["federatedIdentityData"] = ToJson(accounts);
    return reply;
}

/// The links to a player who is gone lead nowhere, so the device's next sign-in makes a new one.
Json DeletePlayer(Request& request) {
    request.world.ErasePlayer(request.Caller());
    return Json::object();
}

void AddAppleDetails(Player& player, Json& playerData) {
    for (const auto& [name, value] : player.State<Accounts>().members)
        if (name == "appleFullName" || name == "appleEmail") playerData[name] = value;
}

HttpReply TellTime(Request& request) {
    return HttpReply::Of({{"status", true}, {"items", Json::array({{{"now", request.world.Now().ToIso8601()}}})}});
}

} // namespace

SANDBOX_AREA(SignIn) {
    area.Public("GET", "prod/util?param=servertime", TellTime);
    area.Public("POST", "prod/callhome", [](Request&) { return HttpReply::Of({{"status", true}}); });
    area.Post("player", SignIn);
    area.Post("v2/player/delete/{player}", DeletePlayer);
    area.Fill(Composite::PlayerData, AddAppleDetails);
}

} // namespace sandbox
