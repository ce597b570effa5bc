/*
 * Fills a recent winner's cell from one record: icon, prize, local date and name.
 */
#include "bingo/results/BingoRecentWinnerItem.h"

#include "bingo/BingoDataManager.h"
#include "engine/world/Clock.h"

void BingoRecentWinnerItem::Init(const BingoWinnerItemDataModel& record) {
    data = record;
    icon.SetSprite(BingoDataManager::Instance()->ReportingShortCodeToIcon(record.reportingShortCode));
    // Only the record's first prize shows; an empty list shows a default one.
    prize->InitPrizeReward(record.prize.empty() ? PrizeDataModel() : record.prize.front(), true);
    dateText.SetText(Clock::ToLocal(DateTime::FromUnixMilliseconds(record.dateWon)).ToString("d"));
    nameText.SetPlainText(record.playerName);
}
