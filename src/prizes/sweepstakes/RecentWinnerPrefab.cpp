/*
 * Fills one row of the winners list from a sweepstakes, tournament or bingo win. Each `Init` finds
 * the icon for its kind of game, hands the common parts to `Show`, then starts the picture
 * download with `GetAvatar`. The row is complete without the picture, which replaces the present
 * one if it arrives.
 */
#include "prizes/sweepstakes/RecentWinnerPrefab.h"

#include "bingo/BingoDataManager.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "tournaments/TournamentDataManager.h"

void RecentWinnerPrefab::Init(const SweepstakesWinnerDataModel& data) {
    const VIPType metal = data.playerVip ? data.playerVip->metal : VIPType::NONE;
    // A prize that cannot be read whole shows none of it.
    std::vector<PrizeDataModel> won;
    const std::optional<int> dollars = data.cur1.Number(), entries = data.cur2.Number();
    // One bad amount drops the whole prize: 50 dollars with unreadable entries leaves `won` empty,
    // instead of showing 50 dollars and no entries.
    if (dollars && entries && !data.cur3.Spoilt() && !data.cur4.Spoilt())
        won.push_back({.cur1 = static_cast<float>(*dollars), .cur2 = *entries, .cur3 = data.cur3, .cur4 = data.cur4});
    // A winner without VIP data gets the ring for `VIPType::NONE`. The other two `Init` methods
    // leave the ring as it is.
    avatarRing.SetSprite(PlayerDataManager::Instance()->GetVIPAvatarRing(metal));
    Show(data, data.playerName, SweepstakesDataManager::Instance()->GetSweepSprite(data.reportingShortCode), won);
    GetAvatar(data.facebookPhoto);
}

void RecentWinnerPrefab::Init(const TournamentWinnerDataModel& data) {
    Show(data, data.playerName, TournamentDataManager::Instance()->GetTournamentSprite(data.reportingShortCode),
         data.prize);
    GetAvatar(data.facebookPhoto);
}

void RecentWinnerPrefab::Init(const BingoWinnerItemDataModel& data) {
    const auto bingo = BingoDataManager::Instance();
    GetNode().Set("bingoLook", bingo->ReportingShortCodeToIndex(data.reportingShortCode));
    Show(data, data.playerName, bingo->ReportingShortCodeToIcon(data.reportingShortCode), data.prize);
    GetAvatar(data.playerPhoto);
}

void RecentWinnerPrefab::Show(const GenericWinnerDataModel& row, std::string_view name, const Sprite& icon,
                              const std::vector<PrizeDataModel>& won) {
    GetNode().Set("type", row.type);
    winnerTypeIcon.SetSprite(icon);
    // Names are data, so they are set as plain text.
    nameText.SetPlainText(name);
    dateText.SetText(Clock::ToLocal(DateTime::FromUnixMilliseconds(row.dateWon)).ToString("M/d/yy"));
    prize->InitTopPrize(won, true);
}

/// The download is the row's own, so it ends with the row.
void RecentWinnerPrefab::GetAvatar(const std::string& url) {
    // An inactive row starts no download, so a row must be active before `Init` for its picture to
    // load. Anything but a full web address is skipped too.
    if (!IsActive() || !(url.starts_with("https://") || url.starts_with("http://"))) return;
    StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(url, [this](const Sprite& picture) {
        if (picture) avatarImage.SetSprite(picture);
    }));
}
