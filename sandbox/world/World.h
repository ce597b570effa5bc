#pragma once

#include "core/Action.h"
#include "sandbox/world/Chance.h"
#include "sandbox/world/Options.h"
#include "sandbox/world/Store.h"

namespace sandbox {

struct Player;
struct Registry;

/// All that an area may touch: time, chance, the players and the stored documents.
class World : public Store {
public:
    struct Push {
        std::string subscription;
        Json record;
    };

    explicit World(Options options);

    /// UTC. It stands still during a transaction.
    DateTime Now() const { return m_now; }
    int64_t NowMilliseconds() const { return m_now.ToUnixMilliseconds(); }
    Chance& Dice() { return m_dice; }
    std::string NewId() { return m_dice.Hex(16); }

    /// The address of the picture baked as "public/" + `path`.
    std::string PublicUrl(const std::string& path) const { return m_options.origin + "/public/" + path; }
    const std::filesystem::path& AssetDirectory() const { return m_options.assetDirectory; }

    /// Null when there is no such player.
    Player* FindPlayer(const std::string& id);
    std::vector<Player*> Players();
    /// Whom staging orders and tests mean: the last to sign in, or before that the one whom the first sign-in gets.
    Player& CurrentPlayer();
    /// A player who belongs to no device yet.
    Player& UnclaimedPlayer();
    void SetCurrentPlayer(Player& player);
    /// With everything stored for them, so that their device and accounts start afresh.
    void ErasePlayer(const Player& player);

    /// Once the transaction is committed, sends the record to the subscribers whose arguments equal its members.
    void Publish(std::string subscription, Json record);

    // For the sandbox itself.

    /// Saves all that `work` changed, or nothing if it throws. Gives what it published.
    std::vector<Push> Transact(const Action& work);
    DateTime ReadClock() const { return m_options.clock() + m_skipped; }
    void Skip(TimeSpan span) { m_skipped = m_skipped + span; }
    const Registry& Areas() const { return m_areas; }

private:
    Player& CreatePlayer();

    Options m_options;
    const Registry& m_areas;
    Chance m_dice{0};
    DateTime m_now;
    TimeSpan m_skipped;
    std::vector<Push> m_pushes;
};

} // namespace sandbox
