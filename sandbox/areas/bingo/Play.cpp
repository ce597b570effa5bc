#include "sandbox/Area.h"
#include "sandbox/areas/bingo/Hall.h"

// What a player does in a round: join, claim hot squares, call bingo and collect.

namespace sandbox::bingo {
namespace {

/// What the hot squares of a card bought with a ticket are scaled to.
constexpr int64_t ticketValue = 500'000;
constexpr int64_t lateClaimWindow = 5'000;

struct Stake {
    int64_t betPerCard = ticketValue;
    int largestMoneyball = 0;
    bool hasSideBet = false;
};

Stake Charge(Request& request, const Room& room, int64_t cards) {
    Player& player = request.Caller();
    if (room.TakesTickets()) {
        player.SpendTickets(cards);
        return {};
    }
    const int64_t bet = request.Number("betAmount");
    const auto tier = std::ranges::find(room.betAmounts, request.Value("bingoTier"), &BetTier::bingoTier);
    if (tier == room.betAmounts.end() || std::ranges::count(tier->betAmount, bet) == 0) throw Refusal("BINGO_BAD_BET");
    if (tier - room.betAmounts.begin() > static_cast<int>(player.GetTier())) throw Refusal("BINGO_TIER_LOCKED");
    player.SpendCoins(bet * cards);
    const bool hasSideBet = request.Value("goldenBet") == "true";
    if (hasSideBet) player.SpendTickets(1);
    return {bet, tier->maxMoneyballValue, hasSideBet};
}

Json Details(const Round& round, const Player& player) {
    const Entry& entry = round.entries.at(player.id);
    return {{"data",
             {{"bingoId", round.id},
              {"s3Path", ""},
              {"playerBingoCards", entry.cards},
              {"hotSquareRewards", ToJson(entry.hotSquares)}}}};
}

/// The app's list can be old, so any id of a room enters its open round.
Json Join(Request& request) {
    World& world = request.world;
    Player& player = request.Caller();
    const std::string asked = request.Value("round");
    const Room& room = RoomOf(asked);
    const std::string open = OpenRoundId(world, room);
    if (Round* round = RoundInPlay(player, room))
        if (round->id == asked || round->id == open || round->entries[player.id].askedFor == asked)
            return Details(*round, player);
    if (const Round* round = world.Find<Round>(asked); round && round->HasEnded() && round->entries.contains(player.id))
        throw Refusal("BINGO_DETAILS_ROUND_HAS_ENDED");

    Round* running = world.Find<Round>(open);
    if (!running && room.IsScheduled()) throw Refusal("BINGO_ROUND_NOT_OPEN");
    const int64_t cards = request.Number("cards");
    if (cards < 1 || cards > mostCards) throw Refusal("BINGO_BAD_CARD_COUNT");
    const Stake stake = Charge(request, room, cards);
    Entry entry{.askedFor = asked, .tournaments = TournamentsEntered(world, stake.hasSideBet)};
    while (std::ssize(entry.cards) < cards) {
        entry.cards.push_back(DealCard(world.Dice()));
        entry.hotSquares.push_back(DealHotSquares(world.Dice(), player, stake.betPerCard));
    }
    if (running && running->entries.empty()) StageFirstEntry(world, *running, entry);
    Round& round = running ? *running : BeginRoundFor(world, room, entry, stake.largestMoneyball);
    round.entries[player.id] = std::move(entry);
    round.Publish(world);
    return Details(round, player);
}

struct Seat {
    Round& round;
    Entry& entry;
};

Seat SeatOf(Request& request) {
    Round* round = request.world.Find<Round>(request.Value("round"));
    if (!round || !round->entries.contains(request.Caller().id)) throw Refusal("BINGO_NOT_IN_ROUND");
    return {*round, round->entries[request.Caller().id]};
}

int CardNumber(Request& request, const Entry& entry) {
    const int64_t number = request.Number("card");
    if (number < 1 || number > std::ssize(entry.cards)) throw Refusal("BINGO_NO_SUCH_CARD");
    return static_cast<int>(number);
}

Json ExperienceReply(const Player& player, int64_t amount, const std::optional<LevelUp>& levelUp) {
    Json reply = ExperienceOf(player);
    reply.update({{"expAwarded", amount}, {"levelUp", levelUp.has_value()}});
    if (levelUp)
        reply.update({{"levelUpRewardData", levelUp->Rewards()},
                      {"levelUpRewardBoosterData", levelUp->freeBoosters},
                      {"mysteryBoxData", levelUp->mysteryBox}});
    return reply;
}

/// The app takes the first kind of prize that it finds in the reply, so that holds only one.
Json GrantHotSquare(Player& player, Seat seat, const HotSquare& square) {
    const Prize prize = square.GetPrize();
    const std::string& source = RoomOf(seat.round.id).title;
    if (square.type == "cur5")
        return {{"tournamentData", ToJson(AddPoints(player, seat.entry.tournaments, prize.cur5))}};
    if (square.type == "cur1" || square.type == "VIP") {
        seat.round.HasEnded() ? Pay(player, seat.entry, prize, source) : seat.entry.held.push_back(prize);
        return ToJson(prize);
    }
    const Granted granted = Grant(player, prize, source);
    if (prize.cur2 > 0) return {{"submittedEntriesList", granted.submittedEntriesList}};
    if (prize.xp > 0) return ExperienceReply(player, prize.xp, granted.levelUp);
    if (!square.item) return ToJson(prize);
    Json reply;
    reply[square.type == "FURNITURE" ? "furniture" : "collectibles"][std::to_string(square.item->type)]
         [std::to_string(square.item->index)] = 1;
    return reply;
}

Json ClaimHotSquare(Request& request) {
    const Seat seat = SeatOf(request);
    const int card = CardNumber(request, seat.entry);
    const std::string location = request.Value("location");
    return Once(request.Caller(), fmt::format("bingo/{}/{}/{}", seat.round.id, card, location), [&]() -> Json {
        std::vector<HotSquare>& squares = seat.entry.hotSquares.at(card - 1);
        const auto square = std::ranges::find(squares, location, &HotSquare::location);
        if (square == squares.end()) throw Refusal("BINGO_NO_HOT_SQUARE");
        if (std::ranges::count(seat.round.Drawn(), NumberAt(seat.entry.cards[card - 1], location)) == 0)
            throw Refusal("BINGO_NUMBER_NOT_DRAWN");
        if (seat.round.HasEnded() && request.world.NowMilliseconds() > seat.round.endedAt + lateClaimWindow)
            throw Refusal("BINGO_ROUND_HAS_ENDED");
        square->claimed = true;
        return {{"data", GrantHotSquare(request.Caller(), seat, *square)}};
    });
}

Json CallBingo(Request& request) {
    const Seat seat = SeatOf(request);
    const int card = CardNumber(request, seat.entry);
    const Card daubs = request.body.is_object() ? FromJson<Card>(request.body["daubedCards"]) : Card();
    const auto hasWon = [&] { return std::ranges::count(seat.entry.cardsWon, card) > 0; };
    if (!hasWon() && !seat.round.HasEnded() && HasBingo(seat.entry.cards[card - 1], daubs, seat.round.Drawn())) {
        const Player& player = request.Caller();
        seat.entry.cardsWon.push_back(card);
        seat.round.AddWinner(request.world, {player.id, player.name, player.photo}, seat.entry.tournaments);
    }
    return {{"data",
             {{"bingoWins", hasWon() ? Json(std::vector{daubs}) : Json::array()}, {"invalidDaubs", Json::array()}}}};
}

Json Fulfilment(Request& request) {
    Json prizes = SeatOf(request).entry.fulfilment;
    // The app takes these balances as its own, and more may have been paid since the VIP was.
    for (Json& prize : prizes)
        if (prize.contains("vipFulfillmentResult"))
            prize["vipFulfillmentResult"].update(ValuesAfter(request.Caller(), {}, {}));
    return {{"data", prizes}};
}

} // namespace

SANDBOX_AREA(BingoPlay) {
    area.Get("bingo/details/{round}/{player}/{cards}", Join);
    area.Post("bingo/rewards/{round}/{player}/{card}/{location}", ClaimHotSquare);
    area.Post("bingo/{round}/{player}/{card}", CallBingo);
    area.Get("bingo/list/{player}/{round}", Fulfilment);
}

} // namespace sandbox::bingo
