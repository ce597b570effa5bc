/*
 * Fills one row with a recent winner by copying the game, prize, date, name and place into its
 * labels and images, and can be called again to show another.
 */
#include "tournaments/legacy/TournamentWinnerItem.h"

#include "engine/world/Clock.h"
#include "shell/assets/SpriteStorage.h"
#include "slots/engine/Theme.h"

void TournamentWinnerItem::Init(const TournamentWinnerDataModel& _data) {
    titleText.SetText(_data.gameTitle);
    themeIcon.SetSprite(Theme::FromString(_data.slotTheme).ToThemeSpriteSmall());
    const auto prize = SpriteStorage::Instance()->GetPrizeText(_data.prize);
    prizeText.SetText(prize.text);
    prizeCurrencyIcon.SetSprite(prize.icon);
    dateText.SetText(Clock::ToLocal(DateTime::FromUnixMilliseconds(_data.dateWon)).ToString("d"));
    nameText.SetPlainText(_data.playerName);
    locationText.SetPlainText(_data.playerLocation);
    // Set on each call, so a reused row brings the location back when the next winner has one.
    locationText.SetActive(!_data.playerLocation.empty());
}
