/*
 * Lets a test decide how the next spins end. Orders staged as "spin" wait in a queue kept with the
 * current player, and TakeStagedSpin removes them oldest first, or gives nothing when none wait.
 * ToStop then builds the same kind of Stop that DrawStop draws, so Settle can pay it like any
 * other.
 */
#include "sandbox/areas/slots/StagedSpin.h"

#include "sandbox/Area.h"

namespace sandbox::slots {
namespace {

using enum Symbol;
using Kind = StagedSpin::Kind;

struct StagedSpins {
    static constexpr auto storedAs = "stagedSpins";
    std::vector<StagedSpin> queue;
    JSON_FIELDS(queue)
};

// The first two reels have no symbol in common and no cell is wild, so no line can start a run on
// the first reel. The other windows are built on this one.
constexpr Window losingWindow = {{{A, Q, J}, {Ten, Apple, Star}, {Seven, J, Diamond}, {Star, Ten, A}, {Q, Seven, J}}};

Window WithRun(Window window, Symbol symbol, int row, int length) {
    for (int reel = 0; reel < length; ++reel)
        window[reel][row] = symbol;
    return window;
}

Window WindowOf(Kind kind) {
    switch (kind) {
    // The runs lie in different rows, so the second leaves the first whole: three Apples on top,
    // four Qs in the middle.
    case Kind::lines: return WithRun(WithRun(losingWindow, Apple, 0, 3), Q, 1, 4);
    case Kind::bigWin: return WithRun(losingWindow, Diamond, 1, reelCount);
    case Kind::bonus:
    case Kind::cashBonus: return WithRun(losingWindow, Bonus, 1, 3);
    case Kind::freeSpins: return WithRun(losingWindow, Scatter, 1, 3);
    case Kind::jackpot: return WithRun(losingWindow, Mega, 1, reelCount);
    default: return losingWindow;
    }
}

// A missing reel or row makes `at` throw; surplus ones are ignored.
Window ToWindow(const std::vector<std::vector<Symbol>>& reels) {
    Window window;
    for (int reel = 0; reel < reelCount; ++reel)
        for (int row = 0; row < rowCount; ++row)
            window[reel][row] = reels.at(reel).at(row);
    return window;
}

StagedSpin ReadOrder(const Json& order) {
    StagedSpin spin;
    // An order is either a whole object, such as {"kind": "jackpot", "jackpot": "VIP"}, or just
    // the name of a kind, such as "bonus".
    if (!ReadJson(order, spin) && !ReadJson(order, spin.kind))
        throw std::invalid_argument("There is no such kind of spin: " + JsonText(order));
    return spin;
}

void StageSpins(World& world, const Json& orders) {
    std::vector<StagedSpin>& queue = world.CurrentPlayer().State<StagedSpins>().queue;
    // A single order is treated as a list of one. Orders ahead of a bad one are already queued
    // when it throws.
    for (const Json& order : orders.is_array() ? orders : Json::array({orders}))
        queue.push_back(ReadOrder(order));
}

} // namespace

Stop StagedSpin::ToStop() const {
    const Window shown = window.empty() ? WindowOf(kind) : ToWindow(window);
    Stop stop{shown, converted.empty() ? shown : ToWindow(converted), kind == Kind::cashBonus};
    // Only `paid` changes, so the wilds appear as a conversion. One of them is on the middle reel,
    // which the client needs in order to show it.
    if (kind == Kind::convert) stop.paid[1][1] = stop.paid[2][1] = stop.paid[3][0] = Wild;
    return stop;
}

std::optional<StagedSpin> TakeStagedSpin(Player& player) {
    std::vector<StagedSpin>& queue = player.State<StagedSpins>().queue;
    if (queue.empty()) return std::nullopt;
    StagedSpin next = queue.front();
    queue.erase(queue.begin());
    return next;
}

SANDBOX_AREA(StagedSpins) {
    area.OnStage("spin", StageSpins);
}

} // namespace sandbox::slots
