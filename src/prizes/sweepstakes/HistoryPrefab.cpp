/*
 * Fills one history row from any of three kinds of past game. The tournament `Init` sets a rank
 * and reads its prizes from JSON, while the two bingo ones go through `InitBingo`, which picks a
 * look and clears the rank. Both paths end in `Show`, which sets the parts they share: type, icon,
 * date and prize.
 */
#include "prizes/sweepstakes/HistoryPrefab.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "prizes/sweepstakes/SweepstakesTexts.h"
#include "shell/assets/SpriteStorage.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"

namespace {

/// A list, or the text of one. Anything else, such as "NO_PRIZE_WON", "GAME_IN_PROGRESS" or
/// "PRIZE_DATA_NOT_AVAILABLE", is no prize.
std::vector<PrizeDataModel> ReadPrizes(const Json& playersPrize) {
    // The field comes either as a JSON list or as a string that holds one, so a string is parsed
    // once more before it is converted.
    return FromJson<std::vector<PrizeDataModel>>(playersPrize.is_string() ? ParseJson(playersPrize.get<std::string>())
                                                                          : playersPrize);
}

} // namespace

void HistoryPrefab::Init(const PastTournamentDataModel& data) {
    // A place that cannot be read shows none.
    const std::optional<int> place = TournamentRules::Place(data.playerRank);
    const auto rank = place ? SpriteStorage::GetRankString(*place) : SpriteStorage::RankText{"", Color::White()};
    rankText.SetText(rank.text);
    rankText.SetColor(rank.color);
    Show(data, TournamentDataManager::Instance()->GetTournamentSprite(data.reportingShortCode),
         ReadPrizes(data.playersPrize));
}

void HistoryPrefab::Init(const BingoHistoryItemDataModel& data) {
    InitBingo(data, data.reportingShortCode, data.prize);
}

void HistoryPrefab::Init(const BingoTournamentHistoryItemDataModel& data) {
    InitBingo(data, data.reportingShortCode, data.prize);
}

void HistoryPrefab::InitBingo(const GenericHistoryDataModel& row, const std::string& code,
                              const std::optional<PrizeDataModel>& won) {
    const auto bingo = BingoDataManager::Instance();
    GetNode().Set("bingoLook", bingo->ReportingShortCodeToIndex(code));
    // Bingo rows have no rank, and the label may still hold one from an earlier `Init`.
    rankText.SetText("");
    // Without a prize this passes a list of one default `PrizeDataModel`, not an empty list.
    Show(row, bingo->ReportingShortCodeToIcon(code), {won.value_or(PrizeDataModel())});
}

void HistoryPrefab::Show(const GenericHistoryDataModel& row, const Sprite& icon,
                         const std::vector<PrizeDataModel>& won) {
    // `created` is in Unix milliseconds. Date, time and half of day are taken from the same local
    // value, so they agree around midnight: 14:07 local gives "2:07" and its half.
    const DateTime played = Clock::ToLocal(DateTime::FromUnixMilliseconds(row.created));
    GetNode().Set("type", row.type);
    winnerTypeIcon.SetSprite(icon);
    dateText.SetText(
        Format("{0}\n{1}{2}", played.ToString("M/d/yy"), played.ToString("h:mm"), SweepstakesTexts::HalfOfDay(played)));
    prize->InitPrizeReward(won, true);
}
