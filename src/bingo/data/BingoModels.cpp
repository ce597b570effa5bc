#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoundModels.h"

std::string BingoDetailsHotSquareDataModel::IndicesToLocation(int column, int row) {
    constexpr std::string_view letters = "BINGO";
    return column < 0 || column >= std::ssize(letters) ? "" : letters[column] + std::to_string(row);
}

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

std::vector<int64_t> BingoBetDataModel::Bets() const {
    std::vector<int64_t> bets;
    for (const Amount<int64_t>& bet : betAmount)
        if (const std::optional<int64_t> coins = bet.Number(); coins && bet.Given()) bets.push_back(*coins);
    return bets;
}

std::optional<int> MoneyballCap(const Amount<int>& maxMoneyballValue) {
    const std::optional<int> dollars = maxMoneyballValue.Number();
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

std::vector<BingoTournamentRankingItemDataModel> BingoTournamentRankingDataModel::GetRankings() const {
    if (!leaders) return {};
    auto rows = *leaders;
    if (!currentPlayersData) return rows;
    const int place = currentPlayersData->place;
    if (place >= 1 && place <= std::ssize(rows))
        rows[place - 1] = *currentPlayersData;
    else
        rows.push_back(*currentPlayersData);
    return rows;
}

BingoDetailsDataModel& BingoDetailsDataModel::AddHotSquareCardData() {
    for (int index = 0; index < std::ssize(hotSquareRewards); ++index)
        for (BingoDetailsHotSquareDataModel& square : hotSquareRewards[index])
            square.card = index + 1;
    return *this;
}

BingoProgressDataModel& BingoProgressDataModel::ProcessInnerJson() {
    winnersList = FromJsonText<std::vector<BingoProgressWinnerDataModel>>(winners);
    moneyballsList = FromJsonText<std::vector<BingoProgressMoneyBallDataModel>>(moneyballs);
    for (int index = 0; index < std::ssize(winnersList); ++index)
        winnersList[index].rank = index + 1;
    return *this;
}
