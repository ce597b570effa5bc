/*
 * Runs work in transactions and hands out the players within them. Transact fixes the time,
 * collects what Publish adds and gives it back only after the commit, so a failed action publishes
 * nothing. Players are stored documents, and the House document remembers which one is current and
 * whether they are claimed.
 */
#include "sandbox/world/World.h"

#include "sandbox/players/Player.h"
#include "sandbox/world/Registry.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

struct House {
    static constexpr auto storedAs = "house";
    int openings = 0;
    std::string currentPlayer;
    bool currentPlayerIsClaimed = false;
    JSON_FIELDS(openings, currentPlayer, currentPlayerIsClaimed)
};

} // namespace

// The base is built first, so databaseFile is used before options is moved from. With seed 7 the
// first opening seeds the dice with "7 1", the next with "7 2".
World::World(Options options) : Store(options.databaseFile), m_options(std::move(options)), m_areas(Registry::Get()) {
    // The same seed must not deal the same ids again after a restart.
    Transact([&] { m_dice = Chance(fmt::format("{} {}", m_options.seed, ++State<House>().openings)); });
}

std::vector<World::Push> World::Transact(const Action& work) {
    m_now = ReadClock();
    m_pushes.clear();
    Begin();
    try {
        work();
        // Inside the try, so that a failing commit is rolled back too.
        Commit();
    } catch (...) {
        RollBack();
        throw;
    }
    return std::move(m_pushes);
}

void World::Publish(std::string subscription, Json record) {
    m_pushes.push_back({std::move(subscription), std::move(record)});
}

Player* World::FindPlayer(const std::string& id) {
    Player* player = Find<Player>(id);
    // The world is set at each lookup, so reach players through here rather than through Find.
    if (player) player->world = this;
    return player;
}

std::vector<Player*> World::Players() {
    std::vector<Player*> players;
    for (const std::string& id : Ids<Player>())
        players.push_back(FindPlayer(id));
    return players;
}

Player& World::CurrentPlayer() {
    House& house = State<House>();
    if (Player* player = FindPlayer(house.currentPlayer)) return *player;
    // Nobody has been current yet, or the current one was erased: make one who is still unclaimed.
    Player& player = CreatePlayer();
    house.currentPlayer = player.id;
    house.currentPlayerIsClaimed = false;
    return player;
}

Player& World::UnclaimedPlayer() {
    return State<House>().currentPlayerIsClaimed ? CreatePlayer() : CurrentPlayer();
}

void World::SetCurrentPlayer(Player& player) {
    House& house = State<House>();
    house.currentPlayer = player.id;
    house.currentPlayerIsClaimed = true;
}

/// Whoever deletes an account wants to start from nothing, even in a sandbox of veterans.
struct Deletions {
    static constexpr auto storedAs = "deletions";
    bool any = false;
    JSON_FIELDS(any)
};

void World::ErasePlayer(const Player& player) {
    State<Deletions>().any = true;
    // A player owns their own document, so this removes it too; the Deletions document has no
    // owner and outlasts them.
    EraseOwnedBy(player.id);
}

Player& World::CreatePlayer() {
    // The app makes a number of the id's decimal digits, and needs at least seven.
    const int64_t digits = m_dice.Between(10'000'000, 99'999'999);
    const std::string id = std::to_string(digits) + NewId();
    Player& player = State<Player>(id, id) = Player::Starting(*this, id, m_options.veterans && !State<Deletions>().any);
    for (const auto& welcome : m_areas.onNewPlayer)
        welcome(player);
    return player;
}

} // namespace sandbox
