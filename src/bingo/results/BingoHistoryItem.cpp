/*
 * Fills one history entry from a record, with an empty prize where the record has none.
 */
#include "bingo/results/BingoHistoryItem.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "engine/world/Clock.h"

void BingoHistoryItem::Init(const BingoHistoryItemDataModel& record) {
    data = record;
    icon.SetSprite(BingoDataManager::Instance()->ReportingShortCodeToIcon(record.reportingShortCode));
    // Converted to local time before formatting, or a time near midnight could show the wrong day.
    const DateTime won = Clock::ToLocal(DateTime::FromUnixMilliseconds(record.created));
    dateText.SetText(Format("{0}\n{1}", won.ToString("d"), won.ToString("t")));
    prize->InitPrizeReward(record.prize.value_or(PrizeDataModel()), true);
}
