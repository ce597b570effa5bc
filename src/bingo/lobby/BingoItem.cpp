/*
 * Fills one bingo card from a round and perhaps a tournament, and answers a tap on its button.
 * `Init` clears what the last entry left, then picks one of three displays; a ticket round takes
 * its own even when a tournament came with it. The ticket and tournament displays set `countdown`,
 * and `Init` then starts the routine that runs it, if the card is active. Prizes come from the
 * tournament's table where there is one, and rankings are only filled in once the card turns to
 * its back.
 */
#include "bingo/lobby/BingoItem.h"

#include "bingo/BingoDataManager.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "prizes/display/PayoutPrizingDisplay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Tarvel.h"
#include "shell/support/Tools.h"
#include "store/IAPManager.h"
#include "tournaments/cards/TournamentRankItem.h"

namespace {

constexpr int highLimitLevel = 20;
constexpr int highRollerLevel = 50;
constexpr int mostRankings = 500;

// Negative once the moment has passed, so callers compare it with an empty `TimeSpan` to tell
// before from after.
TimeSpan TimeUntil(int64_t epoch) {
    return DateTime::FromUnixMilliseconds(epoch) - Clock::UtcNow();
}

int LevelNeeded(const std::string& tier) {
    // Other tiers need level 0, which also tells `SetDisabledImagesAndTexts` that the tier has no
    // level limit.
    return tier == "HIGH_ROLLER" ? highRollerLevel : tier == "HIGH_LIMIT" ? highLimitLevel : 0;
}

} // namespace

BingoItem::BingoItem() = default;

void BingoItem::Init(const BingoRoundPtr& round, const BingoTournamentPtr& tournament, bool isInWhatsHot) {
    data = round;
    tournamentData = tournament;
    fromWhatsHot = isInWhatsHot;
    // Cards are reused, and the live round's display sets none of these, so without the reset it
    // would keep the flags and countdown of the entry before it.
    isPreview = isActiveish = isGoldenTicketEntry = false;
    countdown.reset();
    // The routine holds its own time left across each wait. Left running, it would write the
    // former entry's time over the new countdown.
    currentCountdownTimer.Stop();
    SetActive(data != nullptr);
    if (!data) return;

    // Must come before `InitPayouts` below, since it sets the `limit` of `payouts`.
    ShowHeadline();
    const int tickets = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    if (data->IsTicketRound())
        ShowTicketRound(tickets);
    else
        tournamentData ? ShowTournament(tickets) : ShowLiveRound();
    ShowRankings();
    // A table that cannot be read shows none of its rows, and a tournament's card never the round's in their place.
    const auto* prizes = (tournamentData ? tournamentData->tier1Prize : data->tier1Prize).Rows();
    static const std::vector<PrizeDataModel> none;
    payouts->InitPayouts(prizes ? *prizes : none, true);
    // An empty table and a spoilt one both pass no rows above; this flag tells them apart.
    GetNode().Set("prizesUnknown", prizes == nullptr);
    tournamentPointsGroup.SetActive(tournamentData != nullptr);
    disclaimer.SetText(IAPManager::Instance()->ShowVIP ? RemoteSettings::BingoItemDisclaimer()
                                                       : RemoteSettings::BingoItemDisclaimerNoVIP());
    typeBanner.SetActive(RemoteSettings::BingoTypeBannerEnabled() && !data->bannerText.empty());
    typeBanner.SetText(data->bannerText);
    // These replace the button text that the display above has just chosen, so they have to come
    // after it.
    if (data->buttonStatus == "RESUME") joinText.SetText("RESUME");
    if (data->buttonStatus == "ENDING_SOON") joinText.SetText("ENDING SOON");

    // `OnEnable` takes off the time since `pauseTime`. Setting it here means that a card filled
    // while hidden loses only the time from now until it is shown, and its routine starts then.
    pauseTime = Clock::UtcNow();
    if (countdown && IsActive()) currentCountdownTimer = StartRoutine(CountdownTimer());
}

void BingoItem::ShowHeadline() {
    const auto bingo = BingoDataManager::Instance();
    if (!RemoteSettings::ShouldDisplayCash() || !RemoteSettings::ShouldDisplayInstantWin()) infoButton.SetActive(false);
    title.SetSprite(tournamentData ? bingo->tournamentBingoIcon : bingo->liveBingoIcon);
    icon.SetSprite(tournamentData ? bingo->TournamentShortCodeToIcon(tournamentData->reportingShortCode)
                                  : bingo->ReportingShortCodeToIcon(data->reportingShortCode));
    nameText.SetPlainText(Text::ToUpper(tournamentData ? tournamentData->title : data->title));

    const BingoOffers::Headline headline = BingoOffers::HeadlineOf({data, tournamentData});
    instantCashTitle.SetText(headline.title);
    instantCashText.SetText(headline.text);
    instantCashText.SetFontSize(headline.textSize);
    moneyBallWinText.SetActive(!headline.moneyball.empty());
    moneyBallWinText.SetText(headline.moneyball);
    // The moneyball takes a row of the table.
    payouts->limit = headline.moneyball.empty() ? 5 : 4;
}

void BingoItem::ShowTicketRound(int tickets) {
    const std::string& status = data->buttonStatus;
    isGoldenTicketEntry = true;
    isPreview = status == "COMING_SOON";
    countdown = TimeUntil(data->startEpoch);
    // With a setting of 24, a preview 5 hours ahead counts as active and one 30 hours ahead does
    // not. A round that is no preview counts whatever its start.
    isActiveish = !isPreview || countdown->TotalHours() < RemoteSettings::BingoActiveishHours();
    // Once the start has passed, the status decides the words. A countdown below zero never enters
    // the loop of `CountdownTimer`, so the text set here stays.
    if (*countdown > TimeSpan())
        bannerText.SetText(Format("STARTS IN {0}", EndsInString(*countdown)));
    else
        bannerText.SetText(isPreview ? "STARTING SOON!" : "LIVE NOW!");
    joinText.SetText(Tools::EmojifyText(
        tickets > 0 ? Format("PLAY {0} P Card", std::min(tickets, BingoDataManager::mostCards)) : "REQUIRES P Card"));
    const bool isShowtime = data->reportingShortCode == BingoDataManager::SHOWTIME_SHORTCODE;
    SetBackgroundsAndButton(isShowtime ? Look::Showtime : Look::GrandPrize);
    // A round to resume stays lit even with no tickets left; one that is ending soon is dimmed
    // however many there are.
    SetDisabledImagesAndTexts((tickets < 1 && status != "RESUME") || isPreview || status == "ENDING_SOON");
}

void BingoItem::ShowTournament(int tickets) {
    const auto points =
        PlayerDataManager::Instance()->GetTournamentPointsFromTournamentId(tournamentData->tournamentId);
    const std::optional<int> total = points.totalPoints.Number();
    // A total that cannot be read is left blank, as a 0 would look like a real score.
    tournamentPointsText.SetText(total ? Grouped(*total) : "");
    isGoldenTicketEntry = tournamentData->requiresGoldenTicket;
    isPreview = TimeUntil(tournamentData->startEpoch) > TimeSpan();
    isActiveish = !isPreview;
    // Runs to the start of a tournament still ahead, otherwise to its end. `isPreview` has to be
    // set by now, because `ShowCountdown` picks its words by it.
    countdown = TimeUntil(isPreview ? tournamentData->startEpoch : tournamentData->endEpoch);
    ShowCountdown(*countdown);

    const bool lacksTicket = isGoldenTicketEntry && tickets < 1;
    if (isPreview)
        joinText.SetText(lacksTicket ? "REQUIRES P Card" : "COMING SOON");
    else if (isGoldenTicketEntry)
        joinText.SetText(Tools::EmojifyText(lacksTicket ? "REQUIRES P Card" : "PLAY P Card"));
    else
        joinText.SetText("PLAY NOW!");
    SetBackgroundsAndButton(Look::Live);
    SetDisabledImagesAndTexts(isPreview || lacksTicket);
}

void BingoItem::ShowLiveRound() {
    bannerText.SetText("PLAY ANYTIME");
    joinText.SetText("PLAY NOW!");
    SetBackgroundsAndButton(Look::Live);
    SetDisabledImagesAndTexts(false);
}

void BingoItem::ShowRankings() {
    for (const Node& row : rankingParent.Children())
        row.Destroy();
    // The rows fetch pictures, so they wait until someone turns the card.
    if (tournamentData && flip.IsHeadingForBack()) {
        const auto rankings = BingoDataManager::Instance()
                                  ->GetTournamentLeaderboardFromTournamentId(tournamentData->tournamentId)
                                  .GetRankings();
        const int shown = std::min<int>(rankings.size(), RemoteSettings::BingoWinnerDisplayLimit(mostRankings));
        // Its rows can be read (`GetRankings`).
        for (int index = 0; index < shown; ++index)
            if (const auto& row = rankings[index]; const int place = *row.place.Number())
                Instantiate<TournamentRankItem>(rankingParent)
                    ->Init(row.name, place > 0 ? place : index + 1, {.cur5 = Amount<int>(row.totalPoints)}, row.photo);
    }
    if (rankingParent.ChildCount() > 0) return;
    // Without rows the back must rest on the payouts: with `showsRankings` off, a fade of 1 gives
    // them full alpha and the rankings none.
    showsRankings = false;
    UpdatePayoutsFade(1);
}

void BingoItem::SetBackgroundsAndButton(Look look) {
    GetNode().Set("look", static_cast<int>(look));
}

void BingoItem::SetDisabledImagesAndTexts(bool disabled) {
    const float light = disabled ? 0.5f : 1;
    const Color shade{light, light, light, 1};
    for (const Node& part : toDisable)
        part.SetShade(shade);
    // The icon dims with the rest only for tiers that need a level; for the others it stays at
    // full light.
    icon.SetShade(LevelNeeded(data->tier) > 0 ? shade : Color{1, 1, 1, 1});
    GetNode().Set("dimmed", disabled);
}

// Reads `data` unchecked, so the card must have a round; `OnJoin` tests for one first. Goes by the
// round's status and the player's level.
bool BingoItem::IsJoinable() const {
    return data->buttonStatus != "COMING_SOON" && data->buttonStatus != "ENDING_SOON" &&
           PlayerDataManager::Instance()->Level() >= LevelNeeded(data->tier);
}

void BingoItem::OnJoin() {
    if (!data) return;
    if (!IsJoinable()) {
        // A tap that cannot join is logged and recorded under the round's short code, so a code of
        // ABC gives `bingo_ABC`, and it ends there without sound or join.
        const std::string campaignId = Format("bingo_{0}", data->reportingShortCode);
        Tarvel::Log(Format("BingoItem||OnClick campaignID: {0}", campaignId), "INFO", "NONE");
        EventManager::Instance()->Record_Player_OpenInAppMessage(campaignId);
        return;
    }
    AudioManager::PlayDefaultTapSound();
    TopBarHUD::HasNavigatedFromWhatsHot = fromWhatsHot;
    BingoDataManager::Instance()->JoinBingo(data, tournamentData);
}
