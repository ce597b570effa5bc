/*
 * Deals bingo cards and their hot squares, turns a hot square into a prize and decides whether a
 * card has a bingo. A card is a list of columns, and a location such as "G3" names a cell by
 * column letter and by row counted from 1. Numbers are read through At, which gives 0 for a cell
 * that the lists lack, so short lists need no check of their own. The free centre is also 0 and
 * counts as covered without a daub.
 */
#include "sandbox/areas/bingo/Cards.h"

#include <fmt/format.h>

#include <numeric>

namespace sandbox::bingo {
namespace {

constexpr std::string_view letters = "BINGO";
constexpr int centre = cardSide / 2;
constexpr int last = cardSide - 1;
constexpr size_t hotSquaresOnCard = 3;

struct Cell {
    int column;
    int row;
};

// The lines by index: 0 to 4 the columns, 5 to 9 the rows, 10 and 11 the diagonals, and last the
// four corners, 13 in all. The corners have four cells where the others have five.
std::vector<std::vector<Cell>> Lines() {
    std::vector<std::vector<Cell>> lines(2 * cardSide + 2);
    const size_t diagonal = 2 * static_cast<size_t>(cardSide);
    for (int along = 0; along < cardSide; ++along) {
        for (int line = 0; line < cardSide; ++line) {
            lines[line].push_back({line, along});
            lines[cardSide + line].push_back({along, line});
        }
        lines[diagonal].push_back({along, along});
        lines[diagonal + 1].push_back({along, last - along});
    }
    lines.push_back({{0, 0}, {0, last}, {last, 0}, {last, last}});
    return lines;
}

// Daubs may have fewer cells than a card; a missing one reads as 0 and so as not daubed. Only the
// upper bounds are checked, so column and row must not be negative.
int At(const Card& card, Cell cell) {
    const bool isThere = cell.column < std::ssize(card) && cell.row < std::ssize(card[cell.column]);
    return isThere ? card[cell.column][cell.row] : 0;
}

HotSquare DrawHotSquare(Chance& dice, const Player& player, int64_t bet) {
    const auto piece = [&](int types) { return HotSquare::Piece{int(dice.Below(types)), int(dice.Below(5))}; };
    // The first numbers are weights that add up to 200, so coins come up with 80 in 200, or 40%.
    // All candidates are built before one is picked, so dice are also used for those that are
    // dropped. The coins are multiplied before they are divided: a bet of 1000 and a draw of 7
    // give 700, where dividing first would give 0.
    const std::pair<int, HotSquare> choices[] = {
        {80, {.type = "cur3", .value = bet * dice.Between(2, 10) / 10}},
        {30, {.type = "cur4", .value = dice.Between(1, 5)}},
        {25, {.type = "cur2", .value = dice.Between(1, 10)}},
        {25, {.type = "cur5", .value = 5 * dice.Between(1, 4)}},
        {20, {.type = "XP", .value = std::max<int64_t>(1, ExperienceForBet(player, bet))}},
        {8, {.type = "COLLECTIBLE", .value = 1, .item = piece(10)}},
        {8, {.type = "FURNITURE", .value = 1, .item = piece(3)}},
        {2, {.type = "cur1", .value = 1}},
        {2, {.type = "VIP", .value = 1, .metal = EnumName(Metal::BRONZE)}},
    };
    std::vector<int> weights;
    for (const auto& choice : choices)
        weights.push_back(choice.first);
    return choices[dice.Weighted(weights)].second;
}

} // namespace

Prize HotSquare::GetPrize() const {
    const int count = static_cast<int>(value);
    if (type == "cur1") return {.cur1 = static_cast<double>(value)};
    if (type == "cur2") return {.cur2 = count};
    if (type == "cur3") return {.cur3 = value};
    if (type == "cur4") return {.cur4 = value};
    if (type == "cur5") return {.cur5 = count};
    if (type == "XP") return {.xp = value};
    if (type == "VIP") return {.cur10 = {Item{.type = type, .metal = metal.value_or("BASE"), .days = count}}};
    // Collectibles and furniture are told apart by `type` within the item. A square of another
    // type without an item gives an empty prize.
    return item ? Prize{.cur10 = {Item{.type = type, .cType = item->type, .cIndex = item->index}}} : Prize{};
}

Card DealCard(Chance& dice) {
    // 75 balls over 5 columns give 15 numbers each: B has 1 to 15, N has 31 to 45, O has 61 to 75.
    constexpr int columnRange = ballCount / cardSide;
    Card card;
    for (int column = 0; column < cardSide; ++column) {
        std::vector<int> numbers(columnRange);
        std::iota(numbers.begin(), numbers.end(), column * columnRange + 1);
        dice.Shuffle(numbers);
        // Cutting a shuffled list gives five different numbers in random order, with no need to
        // check for repeats.
        numbers.resize(cardSide);
        card.push_back(numbers);
    }
    // Balls are numbered from 1, so 0 can never be drawn.
    card[centre][centre] = 0;
    return card;
}

std::vector<HotSquare> DealHotSquares(Chance& dice, const Player& player, int64_t bet) {
    std::vector<HotSquare> squares;
    while (squares.size() < hotSquaresOnCard) {
        const char letter = dice.Pick(letters);
        const std::string location = fmt::format("{}{}", letter, dice.Between(1, cardSide));
        // The free centre and places already taken are drawn again. This comes before the square
        // itself is drawn, so a rejected place costs no prize draw.
        if (location == "N3" || std::ranges::count(squares, location, &HotSquare::location) > 0) continue;
        squares.push_back(DrawHotSquare(dice, player, bet));
        squares.back().location = location;
    }
    return squares;
}

int NumberAt(const Card& card, std::string_view location) {
    // A row of '0' has to be stopped here, since it would become -1, which At does not catch. A
    // row past '5' is left to At, which gives 0. "G3" becomes column 3, row 2.
    if (location.size() != 2 || letters.find(location[0]) == letters.npos || location[1] < '1') return 0;
    return At(card, {static_cast<int>(letters.find(location[0])), location[1] - '1'});
}

bool HasBingo(const Card& card, const Card& daubs, std::span<const int> drawn) {
    const auto isCovered = [&](Cell cell) {
        if (cell.column == centre && cell.row == centre) return true;
        // A daub on a number that has not been drawn does not count, nor does a drawn number
        // without a daub. `drawn` should therefore hold only the balls called so far.
        return At(daubs, cell) == 1 && std::ranges::count(drawn, At(card, cell)) > 0;
    };
    return std::ranges::any_of(Lines(), [&](const auto& line) { return std::ranges::all_of(line, isCovered); });
}

} // namespace sandbox::bingo
