/*
 * Turns the figures of bingo replies into values fit for play and display. The common rule is all
 * or nothing: one unreadable figure voids the whole card, bet ladder or ranking, so no partial one
 * is shown. Card numbers of hot squares and ranks of winners come from list positions, so
 * AddHotSquareCardData and ProcessInnerJson have to run after parsing and before those fields are
 * used.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoundModels.h"

// Column 2 and row 4 give "N4"; column 5 gives an empty string. The row is not checked.
std::string BingoDetailsHotSquareDataModel::IndicesToLocation(int column, int row) {
    constexpr std::string_view letters = "BINGO";
    return column < 0 || column >= std::ssize(letters) ? "" : letters[column] + std::to_string(row);
}

// Amount prizes are empty at 0 or below, items when there is no item, and VIP never. An unknown
// type counts as empty.
bool BingoDetailsHotSquareDataModel::Empty() const {
    constexpr std::string_view amounts[] = {"cur1", "cur2", "cur3", "cur4", "cur5", "XP"};
    // One that cannot be read is still a prize: its claim says that it is pending.
    if (std::ranges::count(amounts, type)) {
        const std::optional<int64_t> amount = value.Number();
        return amount && *amount <= 0;
    }
    if (type == "FURNITURE" || type == "COLLECTIBLE") return !item;
    return type != "VIP";
}

std::optional<std::vector<int64_t>> BingoBetDataModel::Bets() const {
    return NumbersOf(betAmount);
}

// A card without columns gives an empty matrix, not none, and the number of columns is not
// checked.
std::optional<BingoMatrix> NumbersOfCard(const BingoCardFigures& card) {
    BingoMatrix numbers;
    numbers.reserve(card.size());
    for (const std::vector<Count<int>>& column : card) {
        std::optional<std::vector<int>> read = NumbersOf(column);
        if (!read) return std::nullopt;
        numbers.push_back(std::move(*read));
    }
    return numbers;
}

std::optional<int> MoneyballCap(const Amount<int>& maxMoneyballValue) {
    const std::optional<int> dollars = maxMoneyballValue.Number();
    // An empty optional compares as less than 0, so an unreadable cap falls to none along with 0
    // and negatives.
    return dollars > 0 ? dollars : std::nullopt;
}

bool BingoItemDataModel::IsQualifier() const {
    return BingoDataManager::IsQualifierCode(reportingShortCode);
}

bool BingoItemDataModel::IsTicketRound() const {
    return BingoDataManager::IsTicketCode(reportingShortCode);
}

BingoItemDataModel BingoItemDataModel::MakeCopy(std::string otherTier) const {
    BingoItemDataModel copy = *this;
    copy.tier = std::move(otherTier);
    copy.betAmounts.clear();
    copy.bannerText.clear();
    return copy;
}

bool BingoTournamentRankingItemDataModel::IsReadable() const {
    return !place.Spoilt() && !totalPoints.Spoilt();
}

std::vector<BingoTournamentRankingItemDataModel> BingoTournamentRankingDataModel::GetRankings() const {
    if (!leaders) return {};
    // A table with one row that cannot be read is none: its places and points would mislead.
    const auto readable = &BingoTournamentRankingItemDataModel::IsReadable;
    if (!std::ranges::all_of(*leaders, readable) || (currentPlayersData && !currentPlayersData->IsReadable()))
        return {};
    auto rows = *leaders;
    if (!currentPlayersData) return rows;
    const std::optional<int> place = currentPlayersData->place.Known();
    // With 10 leaders, place 3 overwrites the third row, while place 57 or no place adds an
    // eleventh. An empty `place` fails the first test, so it is not dereferenced.
    if (place >= 1 && *place <= std::ssize(rows))
        rows[*place - 1] = *currentPlayersData;
    else
        rows.push_back(*currentPlayersData);
    return rows;
}

// Squares in the first list get card 1, whatever the reply said.
BingoDetailsDataModel& BingoDetailsDataModel::AddHotSquareCardData() {
    for (int index = 0; index < std::ssize(hotSquareRewards); ++index)
        for (BingoDetailsHotSquareDataModel& square : hotSquareRewards[index])
            square.card = index + 1;
    return *this;
}

// Winners and moneyballs arrive as JSON text inside the reply. Ranks follow the order of the
// winners, from 1.
BingoProgressDataModel& BingoProgressDataModel::ProcessInnerJson() {
    winnersList = FromJsonText<std::vector<BingoProgressWinnerDataModel>>(winners);
    moneyballsList = FromJsonText<std::vector<BingoProgressMoneyBallDataModel>>(moneyballs);
    for (int index = 0; index < std::ssize(winnersList); ++index)
        winnersList[index].rank = index + 1;
    return *this;
}

// Call ProcessInnerJson first: until then the moneyball list is empty and passes unchecked.
bool BingoProgressDataModel::IsReadable() const {
    const auto readsBall = [](const BingoProgressMoneyBallDataModel& moneyball) { return !moneyball.ball.Spoilt(); };
    return NumbersOf(ballDropOrder) && !ballDropSeconds.Spoilt() && std::ranges::all_of(moneyballsList, readsBall);
}

// An unreadable order looks the same as no balls drawn; IsReadable tells them apart.
std::vector<int> BingoProgressDataModel::Balls() const {
    return NumbersOf(ballDropOrder).value_or(std::vector<int>());
}

// Empty lists pass, so a reply without wins or invalid daubs is readable.
bool BingoCallBingoDataModel::IsReadable() const {
    return std::ranges::all_of(bingoWins,
                               [](const BingoCardFigures& card) { return NumbersOfCard(card).has_value(); }) &&
           std::ranges::all_of(invalidDaubs,
                               [](const std::vector<Count<int>>& daubs) { return NumbersOf(daubs).has_value(); });
}
