/*
 * Opens, advances, ends and lists the bingo rounds of all rooms. The world's `Hall` holds the ids
 * of running rounds, the ended ones with the time to drop them, and per room the count of closed
 * rounds and the latest scheduled start; each `Round` is kept under its own id. RunRounds moves
 * them along on each tick and begins the scheduled ones, while BeginRoundFor begins a round for a
 * first entry. OpenRoundId names a room's next round before it exists, so the lists can already
 * show it.
 */
#include "sandbox/areas/bingo/Hall.h"

#include "sandbox/Area.h"

#include <numeric>

namespace sandbox::bingo {
namespace {

// Times in this file are in milliseconds unless a name says otherwise.
constexpr int64_t countdown = 10'000;
/// The app's countdown panel lingers, and must be gone by then.
constexpr int64_t firstBallDelay = 5'000;
// For half an hour after its end a round can still be looked up by id; then RunRounds erases it.
constexpr int64_t keptAfterEnd = 30 * int64_t{60'000};
constexpr double moneyballChance = 0.4;

/// How many videos unlock one to four cards.
struct CardVideos {
    static constexpr auto storedAs = "bingoVideos";
    // The first entry is for one card, so by default one card needs no video and four cards need
    // three.
    std::vector<int> costs = {0, 1, 2, 3};
    JSON_FIELDS(costs)
};

/// One card needs about 41 balls and the best of four about 32, so a player who keeps up often comes first.
std::vector<int> RivalCalls(Chance& dice, int places) {
    // The calls rise strictly, each 1 to 3 balls after the one before: three places may give 33,
    // 35 and 36. There is at least one call, even for no places.
    std::vector<int> calls = {static_cast<int>(dice.Between(29, 38))};
    while (std::ssize(calls) < places)
        calls.push_back(calls.back() + static_cast<int>(dice.Between(1, 3)));
    return calls;
}

void ApplyStaging(World& world, Round& round, Entry& first, StagedRound staged) {
    // A round that has started keeps its times. The first ball has to move along with the start,
    // or it could come before it.
    if (staged.countdownSeconds && !round.hasStarted) {
        round.startsAt = world.NowMilliseconds() + *staged.countdownSeconds * int64_t{1000};
        round.nextBallAt = round.startsAt + firstBallDelay;
    }
    // These four cells and the free centre make up the middle row, so a lucky card can have a
    // bingo after its own four balls. Their numbers go behind the balls staged by hand, and
    // `staged` is taken by value because it grows here.
    for (int card = 0; card < std::min<int>(staged.luckyCards, first.cards.size()); ++card)
        for (const char* location : {"B3", "I3", "G3", "O3"})
            staged.balls.push_back(NumberAt(first.cards[card], location));
    // Gives a ball's position in the staged list, or its end for a ball not listed. All unlisted
    // balls thus compare equal, and the stable sort keeps their shuffled order behind the listed
    // ones: staging 7 and 12 brings 7, 12 and then the rest as before.
    const auto turn = [&](int ball) { return std::ranges::find(staged.balls, ball); };
    // A scheduled round can be drawing already.
    std::stable_sort(round.balls.begin() + round.ballsDrawn, round.balls.end(),
                     [&](int one, int other) { return turn(one) < turn(other); });
    round.ballSeconds = staged.ballSeconds.value_or(round.ballSeconds);
    round.rivalCalls = staged.rivalCalls.value_or(round.rivalCalls);
    // A moneyball drawn at random goes even when none is staged. The staged one is the second ball
    // still to come, so it can only be picked after the sort, and at least two balls must be left.
    round.moneyball.reset();
    if (staged.moneyball) round.moneyball = Moneyball{round.balls[round.ballsDrawn + 1], *staged.moneyball};
    if (!staged.hotSquares) return;
    // One list for each card, all empty except the first card's. The entry must hold at least one
    // card, or there is no front to fill.
    first.hotSquares.assign(first.cards.size(), {});
    first.hotSquares.front() = *staged.hotSquares;
}

/// Nobody needs a round before someone has asked for the list.
void OpenScheduledDoors(World& world, Hall& hall) {
    for (const Room& room : Rooms()) {
        if (!room.schedule) continue;
        // A reference into the hall, so that setting it below is remembered. A room seen for the
        // first time starts from 0.
        int64_t& latest = hall.scheduled[room.reportingShortCode];
        const int64_t start = NextStart(*room.schedule, latest, world.NowMilliseconds());
        // With a start at 18:00 and doors that open 10 minutes before, the round begins to exist
        // at 17:50 and not earlier.
        if (world.NowMilliseconds() < start - room.schedule->opensMinutesBefore * int64_t{60'000}) continue;
        latest = start;
        // The 0 means no random moneyball.
        BeginRound(world, room, start, 0);
    }
}

/// When the round can first be joined. The round itself counts down to its first ball.
int64_t StartOf(World& world, const Room& room, const Round* round) {
    // Outside a schedule a round can be joined as soon as it begins, which is one countdown before
    // its start. If there is none yet, the result is ten seconds ago, so the room shows as open.
    if (!room.schedule) return (round ? round->startsAt : world.NowMilliseconds()) - countdown;
    const int64_t start = round ? round->startsAt
                                : NextStart(*room.schedule, world.State<Hall>().scheduled[room.reportingShortCode],
                                            world.NowMilliseconds());
    return start - room.schedule->opensMinutesBefore * int64_t{60'000};
}

/// The room's round that draws its balls and takes no more players.
const Round* RoundClosing(World& world, const Room& room) {
    // Rooms are compared by address, so RoomOf has to return the very objects that Rooms() holds.
    for (const std::string& id : world.State<Hall>().running)
        if (const Round& round = world.State<Round>(id); &RoomOf(id) == &room && !round.TakesEntries()) return &round;
    return nullptr;
}

void RunRounds(World& world) {
    // Find and not State, so that a tick does not create a hall that nobody has asked for.
    Hall* hall = world.Find<Hall>({});
    if (!hall) return;
    // Has to come before the loop over `running`, since it may add to that list, which must not
    // grow while `erase_if` walks it.
    OpenScheduledDoors(world, *hall);
    std::erase_if(hall->running, [&](const std::string& id) {
        Round& round = world.State<Round>(id);
        round.Advance(world);
        // Noted under `ended` before the id leaves `running`. A round in neither list would never
        // be erased.
        if (round.HasEnded()) hall->ended[id] = round.endedAt + keptAfterEnd;
        return round.HasEnded();
    });
    std::erase_if(hall->ended, [&](const auto& round) {
        if (round.second > world.NowMilliseconds()) return false;
        OpenRoundId(world, RoomOf(round.first)); // Moves past it, or its id would be used again.
        world.Erase<Round>(round.first);
        return true;
    });
}

// `id` may belong to a round that has not begun; then there are no participants and the start is
// worked out from the room alone. A room that takes no tickets must have at least one bet amount,
// as the moneyball limit is read from the last.
Json Listing(World& world, const Room& room, const std::string& id) {
    const Round* round = world.Find<Round>(id);
    Json listing = ToJson(room);
    listing.update({{"bingoId", id},
                    {"shortCode", room.reportingShortCode},
                    {"tier", "STANDARD"},
                    {"buttonStatus", "PLAY"},
                    {"numParticipants", round ? round->PlayerCount() : 0},
                    {"startEpoch", StartOf(world, room, round)},
                    {"maxMoneyballValue", room.TakesTickets() ? 0 : room.betAmounts.back().maxMoneyballValue}});
    return listing;
}

Json RoundsFor(Player& player) {
    World& world = *player.world;
    Json active = Json::array();
    Json comingSoon = Json::array();
    for (const Room& room : Rooms()) {
        // A round the player is in hides the room's other rounds: it is listed with "RESUME", the
        // cards and the hot squares, and the room is done.
        if (Round* round = RoundInPlay(player, room)) {
            const Entry& entry = round->entries[player.id];
            active.push_back(Listing(world, room, round->id));
            active.back().update(
                {{"buttonStatus", "RESUME"}, {"cards", entry.cards}, {"hotSquareRewards", ToJson(entry.hotSquares)}});
            continue;
        }
        const std::string open = OpenRoundId(world, room);
        if (!room.IsScheduled()) {
            active.push_back(Listing(world, room, open));
            continue;
        }
        // A scheduled room can appear twice: once with the round that is closing and once with the
        // next. The next is active only if its round already exists, that is, once its doors have
        // opened; until then it is coming soon.
        if (const Round* closing = RoundClosing(world, room)) {
            active.push_back(Listing(world, room, closing->id));
            active.back()["buttonStatus"] = "ENDING_SOON";
        }
        (world.Find<Round>(open) ? active : comingSoon).push_back(Listing(world, room, open));
    }
    return {{"active", active},
            {"comingSoon", comingSoon},
            {"cardLimits", {{"pCardCap", Player::ticketCap}}},
            {"prizeCards", player.PrizeCards()}};
}

/// Always one for coins, since the player may have no ticket left.
Json NextRound(Request& request) {
    // Relies on the first room being one for coins, so the order of Rooms() matters here.
    const Room& room = Rooms().front();
    return {{"data",
             {{"nextRound", Listing(request.world, room, OpenRoundId(request.world, room))},
              {"prizeCards", request.Caller().PrizeCards()}}}};
}

Json CurrentRecord(World& world, const Json& arguments) {
    // An id without a round is answered with null, not with an error.
    const Round* round = world.Find<Round>(arguments.value("pk", ""));
    return round ? round->Record(world) : Json();
}

void FillCardVideos(Player& player, Json& data) {
    data["bingoRewardedVideoTimeoutSeconds"] = 15 * 60;
    // Counts up with the costs, so the default list gives 1 card for 0 videos, 2 for 1, 3 for 2
    // and 4 for 3.
    int cards = 0;
    for (const int cost : player.State<CardVideos>().costs)
        data["bingoRewardedVideoWatchCost"].push_back({{"numCards", ++cards}, {"cost", cost}});
    data["bingoRewardedVideoVipFactor"] = Json::parse(
        R"([{"metal": "bronze", "factor": 1}, {"metal": "silver", "factor": 2}, {"metal": "gold", "factor": 3}])");
}

} // namespace

std::string OpenRoundId(World& world, const Room& room) {
    // `closed` refers to the stored count, so the loop also moves the room on for good. With 3
    // closed and round 4 taking no more entries, the count becomes 4 and the id ends in "-5". An
    // id without a round is returned as it is, and asking again gives the same one until that
    // round closes.
    for (int& closed = world.State<Hall>().roundsClosed[room.reportingShortCode];; ++closed) {
        const std::string id = fmt::format("{}-{}", room.reportingShortCode, closed + 1);
        const Round* round = world.Find<Round>(id);
        if (!round || round->TakesEntries()) return id;
    }
}

Round* RoundInPlay(Player& player, const Room& room) {
    Round* latest = nullptr;
    // Ids are added at the end when rounds begin, so the last match is the round begun most
    // recently.
    for (const std::string& id : player.world->State<Hall>().running) {
        Round& round = player.world->State<Round>(id);
        if (&RoomOf(id) == &room && !round.HasEnded() && round.entries.contains(player.id)) latest = &round;
    }
    return latest;
}

// Call it only while the open id has no round. A round that still takes entries would be found
// under the same id, set up anew and listed twice in `running`.
Round& BeginRound(World& world, const Room& room, int64_t startsAt, int largestMoneyball) {
    Chance& dice = world.Dice();
    const std::string id = OpenRoundId(world, room);
    world.State<Hall>().running.push_back(id);
    Round& round = world.State<Round>(id);
    round.id = id;
    round.startsAt = startsAt;
    round.nextBallAt = round.startsAt + firstBallDelay;
    round.balls.resize(ballCount);
    std::iota(round.balls.begin(), round.balls.end(), 1);
    dice.Shuffle(round.balls);
    round.rivalCount = dice.Between(18, 39);
    // One call for each place of the room's first prize tier.
    round.rivalCalls = RivalCalls(dice, PlaceCount(room.tier1Prize));
    // The moneyball is one of the balls at index 5 to 20, so it is neither among the first five
    // nor very late. With a largest value of 0 the dice are not thrown at all.
    if (largestMoneyball > 0 && dice.Happens(moneyballChance))
        round.moneyball =
            Moneyball{round.balls[dice.Between(5, 20)], {.cur1 = double(dice.Between(1, largestMoneyball))}};
    return round;
}

Round& BeginRoundFor(World& world, const Room& room, Entry& first, int largestMoneyball) {
    // The start is 10 seconds away and the first ball comes 5 seconds later, so 15 seconds pass
    // before the first draw.
    Round& round = BeginRound(world, room, world.NowMilliseconds() + countdown, largestMoneyball);
    StageFirstEntry(world, round, first);
    return round;
}

void StageFirstEntry(World& world, Round& round, Entry& first) {
    // A staged round is used once: whichever round gets its first entry next takes it, and it is
    // erased so that later rounds are drawn as usual.
    if (const StagedRound* staged = world.Find<StagedRound>({})) {
        ApplyStaging(world, round, first, *staged);
        world.Erase<StagedRound>({});
    }
}

SANDBOX_AREA(BingoHall) {
    const auto rounds = [](Request& request) -> Json { return {{"data", RoundsFor(request.Caller())}}; };
    area.Get("bingo/list/{player}/active", rounds);
    area.Get("bingo/list/{player}/player-bingo-prize-records", rounds);
    area.Get("bingo/list/{player}/next", NextRound);
    area.Fill(Composite::Active, [](Player& player, Json& data) { data["bingo"] = RoundsFor(player); });
    area.Fill(Composite::PlayerData, FillCardVideos);
    area.Query("getBingoRecord", CurrentRecord);
    area.Subscription("onBingoRecordChanged", CurrentRecord);
    area.OnTick(RunRounds);
    area.OnNewPlayer([](Player& player) {
        // Veterans need no video for any number of cards from one to four.
        if (player.veteran) player.State<CardVideos>().costs.assign(mostCards, 0);
    });

    area.OnStage("bingo", [](World& world, const Json& order) { ReadJson(order, world.State<StagedRound>()); });
    area.OnStage("bingoVideos", [](World& world, const Json& order) {
        ReadJson(order, world.CurrentPlayer().State<CardVideos>().costs);
    });
    area.OnStage("endBingo", [](World& world, const Json&) {
        // Ended rounds stay in `running` here. The next tick moves them to `ended` and sets the
        // time to erase them.
        for (const std::string& id : world.State<Hall>().running)
            if (Round& round = world.State<Round>(id); !round.HasEnded()) round.End(world);
    });
}

} // namespace sandbox::bingo
