/*
 * Fills one row with a past tournament: its images, title, date, score, place and prize. Init
 * writes the plain fields first, then chooses between two labels, one for a prize and one for the
 * reason there is none. The prize field is loose JSON, and its type decides that choice.
 */
#include "tournaments/legacy/TournamentHistoryItem.h"

#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"
#include "slots/engine/Theme.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"

void TournamentHistoryItem::Init(const PastTournamentDataModel& _data) {
    themeImage.SetSprite(Theme::FromString(_data.slotTheme).ToThemeSpriteSmall());
    tournamentImage.SetSprite(TournamentDataManager::Instance()->GetTournamentSprite(_data.reportingShortCode));
    titleText.SetText(_data.tournamentTitle);
    // The timestamp is in milliseconds and is moved to local time before formatting, so the day
    // shown is the player's own.
    dateText.SetText(Clock::ToLocal(DateTime::FromUnixMilliseconds(_data.created)).ToString("d"));
    // A score or a place that cannot be read shows none.
    const std::optional<uint64_t> score = _data.roundScore.Number();
    scoreText.SetText(score ? Tools::ConvertChips(*score) + " Points" : std::string());
    const std::optional<int> place = TournamentRules::Place(_data.playerRank);
    const auto rank = place ? SpriteStorage::GetRankString(*place) : SpriteStorage::RankText{"", Color::White()};
    rankText.SetText(rank.text);
    // The colour is set even without a place, so a reused row does not keep an earlier one.
    rankText.SetColor(rank.color);

    // "NO_PRIZE_WON", "PRIZE_DATA_NOT_AVAILABLE" and anything else that is no list all mean no prize.
    const bool hasPrize = _data.playersPrize.is_array();
    prizeText.SetActive(hasPrize);
    noPrizeText.SetActive(!hasPrize);
    // Comparing JSON that is not a string with this text is simply false, so null or an object
    // gets the general no-prize text.
    if (!hasPrize)
        return noPrizeText.SetText(_data.playersPrize == "GAME_IN_PROGRESS"
                                       ? "In Progress..."
                                       : RemoteSettings::TournamentHistoryNoPrizeText());

    // The conversion to a list is reached only for a JSON array; an empty array comes here too.
    const auto prize =
        SpriteStorage::Instance()->GetPrizeText(FromJson<std::vector<PrizeDataModel>>(_data.playersPrize));
    prizeText.SetText(prize.text);
    prizeCurrencyIcon.SetSprite(prize.icon);
}
