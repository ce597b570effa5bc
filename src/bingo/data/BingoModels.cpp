#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoundModels.h"

std::string BingoDetailsHotSquareDataModel::IndicesToLocation(int column, int row) {
    constexpr std::string_view letters = "BINGO";
    return column < 0 || column >= std::ssize(letters) ? "" : letters[column] + std::to_string(row);
}

bool BingoDetailsHotSquareDataModel::Empty() const {
    constexpr std::string_view amounts[] = {"cur1", "cur2", "cur3", "cur4", "cur5", "XP"};
    if (std::ranges::count(amounts, type)) return value <= 0;
    if (type == "FURNITURE" || type == "COLLECTIBLE") return !item;
    return type != "VIP";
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
