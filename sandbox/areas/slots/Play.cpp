// Loading a machine, and spinning it.

#include "sandbox/Area.h"
#include "sandbox/areas/slots/Catalogue.h"
#include "sandbox/areas/slots/PiggyBank.h"
#include "sandbox/areas/slots/SpinPrizes.h"
#include "sandbox/areas/slots/StagedSpin.h"
#include "sandbox/areas/slots/TournamentRound.h"

namespace sandbox::slots {
namespace {

constexpr int bigWinBets = 10;

// One seat for each theme, shared by its bet categories, which is why a seat remembers the
// category of its free spins.
struct Seats {
    static constexpr auto storedAs = "slotSeats";
    std::map<std::string, Seat> byTheme;
    JSON_FIELDS(byTheme)
};

/// Where one request is played.
struct Table {
    Player& player;
    const Machine& machine;
    int category;
    std::string tournamentId;
    /// Null outside tournaments.
    TournamentRound* round = nullptr;

    // A tournament round has its own seat and credits, so free spins and winnings there stay apart
    // from the player's usual ones. Outside tournaments, the first visit creates the seat.
    Seat& GetSeat() const { return round ? round->seat : player.State<Seats>().byTheme[machine.theme]; }
    int64_t& Balance() const { return round ? round->credits : player.coins; }
};

/// A refused spin is a successful request.
Refusal SpinRefusal(const std::string& errorCode, Json reply = Json::object()) {
    // The outer status reports the request and the inner one the spin. Fields already in the
    // reply, such as the valid bets, are kept beside them.
    reply.update({{"status", true}, {"data", {{"status", false}, {"errorCode", errorCode}}}});
    return Refusal(200, reply);
}

std::string CategoryId(const Machine& machine, int category) {
    return fmt::format("{}-{}", machine.Key(), category);
}

const Machine& RequireMachine(const std::string& themeOrKey) {
    const Machine* machine = FindMachine(themeOrKey);
    if (!machine) throw Refusal("SLOTS_UNKNOWN_MACHINE");
    return *machine;
}

std::optional<Table> TournamentTable(Player& player, const Machine& machine, const std::string& id) {
    auto& rounds = player.State<TournamentRounds>().byId;
    const auto round = rounds.find(id);
    // Comparing addresses makes sure the round is played on its own machine. A wrong machine and
    // an unknown id give the same empty result.
    if (round == rounds.end() || FindMachine(round->second.theme) != &machine) return std::nullopt;
    return Table{player, machine, tournamentCategory, id, &round->second};
}

// Reads the round without a check, so the table must be a tournament's.
Json Standings(const Table& table) {
    return table.player.world->Areas().Filled(
        Composite::TournamentStandings, table.player,
        {{"tournamentId", table.tournamentId},
         {"score", table.round->score},
         {"numParticipants", 1},
         {"topPlayersList",
          Json::array(
              {{{"rank", 1}, {"score", table.round->score}, {"playerName", table.player.name}, {"isPlayer", true}}})}});
}

Json Describe(const Machine& machine) {
    Json data = {{"name", machine.theme}, {"pk", machine.Key()}, {"slotsBetValues", BetLadders()}};
    for (int category = 0; category < categoryCount; ++category)
        data["slotCategoryIds"].push_back(CategoryId(machine, category));
    // Turned around for the client: the outer index is the reel and the inner one the line. As the
    // first line is the middle row, each reel's list starts with 1.
    for (const Line& line : LinesOf(machine))
        for (int reel = 0; reel < reelCount; ++reel)
            data["m_paylines"][reel].push_back(line[reel]);
    // The amounts start at two of a kind, so a run of n symbols is found at n - 2.
    for (const auto& [symbol, amounts] : ReelSetOf(machine.mechanic).pays)
        data["m_payoutTable"]["Table"].push_back({{"Symbol", EnumName(symbol)},
                                                  {"Payout5", amounts[3]},
                                                  {"Payout4", amounts[2]},
                                                  {"Payout3", amounts[1]},
                                                  {"Payout2", amounts[0]}});
    if (machine.mechanic == Mechanic::Cumulative) data["cumulativeProgressTarget"] = collectTarget;
    return data;
}

Json Load(Request& request) {
    Player& player = request.Caller();
    const Machine& machine = RequireMachine(request.Value("theme"));
    const std::string tournamentId = request.Value("tidvr");
    // Category 0 is a mere filler here, since loading reads only the seat and the round.
    const auto table =
        tournamentId.empty() ? Table{player, machine, 0} : TournamentTable(player, machine, tournamentId);
    if (!table) throw Refusal("SLOTS_TOURNAMENT_NOT_JOINED");

    Json data = Describe(machine);
    const PiggyBank& bank = player.State<PiggyBank>();
    data.update({{"piggyBankFillPercentage", bank.percent}, {"piggyBankCanOpen", bank.IsFull()}});
    Seat& seat = table->GetSeat();
    // A waiting run survives a reload, and the client needs its bet and category because Play will
    // use those.
    if (seat.freeSpins > 0)
        data["playerFreeSpinData"] = {
            {"count", seat.freeSpins}, {"betAmount", seat.freeSpinBet}, {"category", seat.freeSpinCategory}};

    if (!table->round) {
        // Only a tournament's reply can carry the collect bar, so here it starts empty on both sides.
        seat.collected = 0;
        seat.pot = 0;
        return {{"data", data}};
    }
    Json tournament = Standings(*table);
    tournament.update({{"balanceCur3", table->round->credits},
                       {"cumulativeProgress", {{"cumulativeCount", seat.collected}, {"totalReward", seat.pot}}}});
    return {{"data", data}, {"tournamentData", tournament}};
}

Table TableFor(Request& request) {
    Player& player = request.Caller();
    const Machine& machine = RequireMachine(request.Value("machine"));
    const std::string id = request.Value("table");
    // Ids of the machine's own categories, such as "stickywild-sushiroll-2", are tried first;
    // anything else is taken for a tournament id.
    for (int category = 0; category < categoryCount; ++category)
        if (id == CategoryId(machine, category)) return {player, machine, category};

    const std::optional<Table> table = TournamentTable(player, machine, id);
    // The round is closed from the millisecond of endEpoch on. An id that matches nothing gets the
    // same refusal.
    if (!table || request.world.NowMilliseconds() >= table->round->endEpoch)
        throw SpinRefusal("SLOTS_TOURNAMENT_ENDED");
    return *table;
}

// Every check comes before the first change, so a refused spin costs nothing and leaves the seat
// as it was.
void TakeBet(const Table& table, int64_t bet) {
    // Tournaments must skip this check, because their category lies beyond the end of the unlock
    // arrays.
    if (!table.round && !MayPlay(table.player, table.machine, table.category))
        throw SpinRefusal("SLOTS_SECURITY_CHECK_MACHINE_CATEGORY_LOCKED");
    // Only an exact amount from the ladder passes, which also turns away zero and negative bets.
    if (const auto& ladder = BetLadders()[table.category]; std::ranges::count(ladder, bet) == 0)
        throw SpinRefusal(table.round ? "SLOTS_TOURNAMENT_INVALID_BET_AMOUNT" : "SLOTS_INVALID_BET_AMOUNT",
                          {{"validBetValues", ladder}, {"slotCategoryIndex", table.category}});
    if (table.Balance() < bet)
        throw SpinRefusal(table.round ? "SLOTS_TOURNAMENT_PLAYER_NO_COINS" : "SLOTS_PLAYER_NO_COINS");

    table.Balance() -= bet;
    // Noted on each paid spin, so that free spins won by it are played in the same category.
    table.GetSeat().freeSpinCategory = table.category;
    if (!table.round) table.player.State<PiggyBank>().Feed(bet);
}

Json Names(const Window& window) {
    Json reels = Json::array();
    for (const auto& reel : window)
        reels.push_back(Json::array({EnumName(reel[0]), EnumName(reel[1]), EnumName(reel[2])}));
    return reels;
}

// Runs after Settle, so the free spins reported are those left after this spin.
Json Pay(const Table& table, const SpinResult& result, int64_t bet) {
    Player& player = table.player;
    table.Balance() += result.Coins();
    Json data = {{"status", true},
                 {"wheelList", Names(result.stop.shown)},
                 {"winAmount", result.lineWin},
                 {"freeSpins", table.GetSeat().freeSpins}};
    if (table.machine.mechanic == Mechanic::WildConverter) data["convertedWheelList"] = Names(result.stop.paid);
    if (table.machine.mechanic == Mechanic::Cumulative) data["cumulativeData"]["cumulativeReward"] = result.potGrowth;
    if (result.pickGame) data["instantWinData"] = GrantPickGame(player, *result.pickGame, table.category);

    // A tournament spin ends here: it raises the score, but sets no record, offers no doubling and
    // shows no piggy bank.
    if (table.round) {
        table.round->score += result.Coins();
        data.update(Standings(table));
        return data;
    }
    player.biggestWin = std::max(player.biggestWin, result.lineWin);
    // At a bet of 5,000, a line win of exactly 50,000 already counts.
    if (result.lineWin >= bigWinBets * bet) {
        OfferVideoReward(player, "BIG_WIN_DOUBLE", {.cur3 = result.lineWin});
        data["bigWinDoubleRV"] = true;
    }
    const PiggyBank& bank = player.State<PiggyBank>();
    data["piggyBankData"] = {{"canOpen", bank.IsFull()}, {"piggyBankFillPercentage", bank.percent}};
    return data;
}

Json Play(Request& request) {
    Table table = TableFor(request);
    Player& player = table.player;
    Chance& dice = request.world.Dice();
    Seat& seat = table.GetSeat();
    // Read before Settle gets the seat, since the spin must be paid for according to what was
    // waiting beforehand.
    const bool isFree = seat.freeSpins > 0;
    const int64_t bet = isFree ? seat.freeSpinBet : request.Number("bet");
    // A free spin ignores the bet and category of the request and skips TakeBet, so it checks no
    // lock, takes no coins and feeds no piggy bank.
    if (isFree)
        table.category = seat.freeSpinCategory;
    else
        TakeBet(table, bet);

    const bool forPrizes = !table.round;
    // Taken after the bet is accepted, so a refused spin doesn't use up a staged one.
    const std::optional<StagedSpin> staged = TakeStagedSpin(player);
    // A staged spin replaces the draw only; settling and paying are the same for both.
    const Stop stop = staged ? staged->ToStop() : DrawStop(table.machine, forPrizes, dice);
    const SpinResult result = Settle(table.machine, seat, stop, bet, forPrizes, dice);

    Json data = Pay(table, result, bet);
    GrantDrops(player, staged ? staged->drops : DrawDrops(player), data);
    GrantExperience(player, bet, data);
    Json reply;
    // Any jackpot symbol in the window brings the offer, on a pay line or not. The last argument
    // tells whether a line was filled with one.
    if (forPrizes &&
        std::ranges::any_of(stop.shown, [](const auto& reel) { return std::ranges::any_of(reel, IsJackpot); }))
        reply["jackpotData"] = OfferJackpot(player, staged ? staged->jackpot : DrawJackpotType(dice), table.category,
                                            result.jackpot.has_value());
    // Written last, so that the balances include what the drops and the experience brought. In a
    // tournament the coins are the round's credits, while the diamonds are still the player's.
    data.update({{"coins", table.Balance()}, {"diamonds", player.diamonds}});
    reply["data"] = data;
    return reply;
}

/// They join a run that is waiting, at its bet.
void GrantFreeSpins(Player& player, const Prize& prize, Granted& /*granted*/) {
    for (const Item& item : prize.cur10) {
        const auto machine = std::ranges::find(Machines(), item.theme, &Machine::themeValue);
        // Other kinds of items and unknown themes are passed over, as a prize may mix several
        // kinds.
        if (item.type != "FREE_SPIN" || machine == Machines().end()) continue;
        Seat& seat = player.State<Seats>().byTheme[machine->theme];
        // Only an empty seat takes the item's terms: tier 0 plays at 1,000, and a tier of 7 is cut
        // to 2, at 10,000,000. If 3 spins wait at 5,000, a gift of 10 makes 13 at 5,000.
        if (seat.freeSpins == 0) {
            seat.freeSpinCategory = std::clamp(item.tier, 0, categoryCount - 1);
            seat.freeSpinBet = BetLadders()[seat.freeSpinCategory].front();
        }
        seat.freeSpins += item.spins;
    }
}

} // namespace

SANDBOX_AREA(Slots) {
    area.Get("slots?theme={theme}&playerid={player}", Load);
    area.Post("slots/{player}/{bet}/{machine}/{table}", Play);
    // Granted spins go to the player's ordinary seats, even if a tournament is under way on that
    // machine.
    area.OnGrant(GrantFreeSpins);
}

} // namespace sandbox::slots
