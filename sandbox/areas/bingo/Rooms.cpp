#include "sandbox/areas/bingo/Rooms.h"

#include "sandbox/world/Refusal.h"

namespace sandbox::bingo {

const std::vector<Room>& Rooms() {
    static const std::vector<Room> rooms = {
        {.reportingShortCode = "BINGO_SHOWDOWN_QUALIFIER",
         .title = "Live Bingo",
         .tier1Prize = {{.numWinners = 1, .cur3 = 1'000'000, .cur10 = Item::Tickets(1)},
                        {.numWinners = 1, .cur2 = 10, .cur3 = 500'000},
                        {.numWinners = 1, .cur3 = 250'000, .cur4 = 5},
                        {.numWinners = 5, .cur3 = 100'000}},
         .betAmounts = {{"STANDARD", {50'000, 100'000, 200'000, 300'000, 400'000, 500'000}, 5},
                        {"HIGH_LIMIT", {1'000'000, 2'000'000, 3'000'000, 5'000'000, 10'000'000}, 25},
                        {"HIGH_ROLLER", {10'000'000, 20'000'000, 50'000'000, 100'000'000}, 100}}},
        {.reportingShortCode = "BINGO_SHOWDOWN",
         .title = "Showtime Bingo",
         .bannerText = "CASH PRIZES",
         .tier1Prize = {{.numWinners = 1, .cur1 = 10},
                        {.numWinners = 1, .cur1 = 5},
                        {.numWinners = 2, .cur1 = 2},
                        {.numWinners = 4, .cur3 = 2'000'000}}},
        {.reportingShortCode = "BINGO_PRIZE_ROUND",
         .title = "Grand Prize Bingo",
         .bannerText = "TOP 4 WIN",
         .tier1Prize = {{.numWinners = 1, .cur1 = 50},
                        {.numWinners = 1, .cur10 = {Item::Vip(Metal::GOLD, 7)}},
                        {.numWinners = 2, .cur3 = 5'000'000}},
         .tier2Prize = {{.cur3 = 250'000, .percent = 100}},
         .schedule = Schedule{.atMinute = 30, .opensMinutesBefore = 10}},
    };
    return rooms;
}

const Room& RoomOf(const std::string& roundId) {
    const auto room = std::ranges::find(Rooms(), roundId.substr(0, roundId.rfind('-')), &Room::reportingShortCode);
    if (room == Rooms().end()) throw Refusal("BINGO_ROUND_NOT_FOUND");
    return *room;
}

int PlaceCount(const std::vector<Prize>& table) {
    int places = 0;
    for (const Prize& row : table)
        places += row.numWinners;
    return places;
}

Prize PrizeForPlace(const std::vector<Prize>& table, int place) {
    for (Prize row : table) {
        place -= std::exchange(row.numWinners, 0);
        if (place <= 0) return row;
    }
    return {};
}

int64_t NextStart(const Schedule& schedule, int64_t after, int64_t now) {
    constexpr int64_t hour = 3'600'000;
    const int64_t offset = schedule.atMinute * int64_t{60'000};
    const int64_t from = std::max(after + 1, now);
    return (from - offset + hour - 1) / hour * hour + offset;
}

} // namespace sandbox::bingo
