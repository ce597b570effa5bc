/*
 * Fills a tournament's card and handles the attempt to join from it. Init is the way in and can
 * run again on a card that showed another tournament, so it resets the state that the later steps
 * read before it redraws each part. ShowLevelLock has to follow ShowEntry, because it blanks the
 * caption set there. AcceptsEntries decides both whether the card is dimmed and whether OnJoin
 * joins or only records an event.
 */
#include "tournaments/cards/TournamentItem.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "prizes/display/PayoutPrizingDisplay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"
#include "slots/engine/Theme.h"
#include "store/IAPManager.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/cards/TournamentRankItem.h"

namespace {

constexpr int defaultRankingLimit = 500;

struct LevelLock {
    const char* tier;
    int level;
    const char* icon;
};

/// The lock that keeps this player out, if any.
std::optional<LevelLock> LockOf(const ActiveTournamentDataModel& tournament) {
    // The level named is the first that gets in: level 20 opens HIGHLIMIT, while level 49 is still
    // kept out of HIGHROLLER. Any other tier name locks nobody out.
    for (const LevelLock lock :
         {LevelLock{"HIGHLIMIT", 20, "icons/tier_high_limit"}, LevelLock{"HIGHROLLER", 50, "icons/tier_high_roller"}})
        if (tournament.unlockPlayerTier == lock.tier && PlayerDataManager::Instance()->Level() < lock.level)
            return lock;
    return std::nullopt;
}

struct TypeRibbon {
    const char* look;
    std::string text;
    bool enabled;
};

TypeRibbon RibbonOf(const ActiveTournamentDataModel& tournament) {
    using namespace RemoteSettings;
    // The pair has to be tested before either flag alone, or its own text would never be reached.
    // A progressive tournament that is also an extender or an invite, but not both, gets the
    // progressive text.
    if (tournament.isExtender && tournament.isInvite)
        return {"invite", TournamentVIPExtenderText(), TournamentVIPExtenderEnabled()};
    if (tournament.isProgressive) return {"extender", TournamentProgressiveText(), TournamentProgressiveEnabled()};
    if (tournament.isExtender) return {"extender", TournamentExtenderText(), TournamentExtenderEnabled()};
    if (tournament.isInvite) return {"invite", TournamentInvitationalText(), TournamentInvitationalEnabled()};
    return {"reloader", TournamentReloaderText(), TournamentReloaderEnabled()};
}

const char* JoinCaption(const std::string& rebuyStatus) {
    if (rebuyStatus == TournamentRules::resume) return "RESUME";
    if (rebuyStatus == TournamentRules::joinAgain) return "ENTER AGAIN!";
    if (rebuyStatus == TournamentRules::throttled) return "BUY-IN LIMIT\nREACHED";
    // Any other status, an empty one included, reads as a plain entry.
    return "ENTER NOW";
}

std::string BuyInLimitText(const SignedFigure<int>& rebuyCount) {
    // Below zero is no limit; a limit that cannot be read is not told either.
    const std::optional<int> allowed = rebuyCount.Number();
    if (!allowed || *allowed < 0) return {};
    return *allowed == 0 ? " Maximum amount of buy-ins reached." : Format(" Maximum buy-ins: {0}", *allowed);
}

} // namespace

// A rank that is absent or cannot be read counts as none.
bool TournamentItem::HasRank(const ActiveTournamentDataModel& tournament) {
    return tournament.playersRank.Number().value_or(0) > 0;
}

TournamentItem::TournamentItem() = default;

void TournamentItem::Init(std::shared_ptr<ActiveTournamentDataModel> _data, bool _fromWhatsHot) {
    // Has to be worked out before data is replaced: it tells ShowHeadline whether the texts still
    // on the card belong to this tournament. A card filled for the first time counts as different.
    const bool isSameTournament = data && data->tournamentId == _data->tournamentId;
    data = std::move(_data);
    fromWhatsHot = _fromWhatsHot;
    isPreview = !TournamentRules::HasStarted(*data);
    hasEnded = false;
    // Runs to the start for a preview and to the end otherwise.
    countdown = TournamentRules::TimeUntil(isPreview ? data->startEpoch : data->endEpoch);
    // A started tournament always qualifies, a preview only when its start is near enough: with a
    // setting of 24, a start 23.5 hours away counts and one exactly 24 hours away does not.
    isActiveish = !isPreview || countdown.TotalHours() < RemoteSettings::TournamentActiveishHours();
    // A player with a rank keeps the banner state reached so far, so a refresh does not throw it
    // back to the countdown.
    if (!HasRank(*data)) bannerState = BannerState::countdown;
    pauseTime = Clock::UtcNow();

    ShowHeadline(isSameTournament);
    ShowBack();
    ShowEntry();
    ShowBanner();
    ShowTypeBanner();
    ShowLevelLock();
    SetDisabledImagesAndTexts(!AcceptsEntries());
    if (IsActive()) StartRoutines();
}

void TournamentItem::ShowHeadline(bool isSameTournament) {
    const Theme theme = Theme::FromString(data->slotTheme);
    icon.SetSprite(theme.ToThemeSprite());
    GetNode().Set("machineName", theme == Theme::None ? std::string() : theme.DisplayName());

    const auto headline = TournamentRules::HeadlineOf(*data);
    // Set ahead of the early return below, so that a reused card whose new tournament has no
    // headline no longer counts as a growing pool.
    poolGrows = headline && headline->grows;
    // What no prize names stays as it was, but only for the same tournament: a card that the lobby reuses must not
    // show another tournament's prize.
    if (!isSameTournament && (!headline || !headline->value)) instantCashText.SetText({});
    if (!isSameTournament && !headline) instantCashTitle.SetText({});
    if (!headline) return;
    instantCashTitle.SetText(headline->title);
    // None and an empty string differ here: none keeps the text on show, while an empty one clears
    // it, as the growing pool's headline does.
    if (headline->value) instantCashText.SetText(*headline->value);
    instantCashText.SetFontSize(headline->largestSize);
    // howToWinFonts needs two entries, the first for money and the second for all else.
    for (const Label& label : {instantCashTitle, instantCashText})
        label.SetMaterial(howToWinFonts.at(headline->isMoney ? 0 : 1));
}

void TournamentItem::ShowBack() {
    tier1Payouts->InitPayouts(data->tier1Prize, true);
    tier2Payouts->InitPayouts(data->tier2Prize, true);

    auto rankings = TournamentDataManager::Instance()
                        ->GetTournamentLeaderboardFromTournamentId(data->GetTournamentIdWithoutGame())
                        .GetRankings();
    // The clamp lets resize only shorten the list. A larger limit would add blank rows, and a
    // negative one would turn into a huge size: with 80 rows, a limit of 500 keeps all 80 and -1
    // keeps none.
    rankings.resize(
        std::clamp<int64_t>(RemoteSettings::BingoWinnerDisplayLimit(defaultRankingLimit), 0, std::ssize(rankings)));
    // A row whose standing cannot be read is left out, as one of no score.
    std::erase_if(rankings, [](const auto& entry) { return entry.score.Spoilt() || entry.rank.Spoilt(); });
    hasRankings = !rankings.empty();
    // The callback owns a copy of the rankings, so it stays valid even if a row is filled after
    // this method has returned.
    rankingParent.Show<TournamentRankItem>(
        static_cast<int>(rankings.size()),
        [rankings](TournamentRankItem& row, int index) { row.Init(rankings[index], -1); });

    // The page that was showing may be one that this tournament lacks.
    if ((payoutState == PayoutState::rankings && !hasRankings) ||
        (payoutState == PayoutState::tier2 && data->tier2Prize.empty())) {
        payoutState = PayoutState::tier1;
        UpdatePayoutsFade(1);
    }
}

void TournamentItem::ShowEntry() {
    joinText.SetText(isPreview ? "COMING SOON" : JoinCaption(data->rebuyStatus));
    // The text from the settings is itself the pattern that the buy-in limit is put into. A
    // preview tells no limit.
    disclaimer.SetText(Format(IAPManager::Instance()->ShowVIP ? RemoteSettings::TournamentItemDisclaimer()
                                                              : RemoteSettings::TournamentItemDisclaimerNoVIP(),
                              isPreview ? "" : BuyInLimitText(data->rebuyCount)));
}

void TournamentItem::ShowTypeBanner() {
    const TypeRibbon ribbon = RibbonOf(*data);
    // The tournament's own text replaces the ribbon's, but neither its look nor its switch: a type
    // that is disabled stays hidden even with a text of its own.
    const std::string& text = data->bannerText.empty() ? ribbon.text : data->bannerText;
    typeBanner.Set("look", ribbon.look);
    typeBanner.SetText(text);
    typeBanner.SetActive(ribbon.enabled && !text.empty());
}

void TournamentItem::ShowLevelLock() {
    const auto lock = LockOf(*data);
    tierStateGroup.SetActive(lock.has_value());
    if (!lock) return;
    joinText.SetText("");
    tierIcon.SetSprite(Sprite::Named(lock->icon));
    tierText.SetText(Format("UNLOCKS AT\nLEVEL {0}", lock->level));
}

// Worked out afresh on each call, because joining changes the rebuy status in place and the
// player's level can rise while the card is on show.
bool TournamentItem::AcceptsEntries() const {
    return !isPreview && !hasEnded && data->rebuyStatus != TournamentRules::throttled && !LockOf(*data);
}

void TournamentItem::SetDisabledImagesAndTexts(bool disabled) {
    const float light = disabled ? 0.5f : 1;
    for (const Node& part : toDisable)
        part.SetShade({light, light, light, 1});
    GetNode().Set("dimmed", disabled);
}

void TournamentItem::OnJoin() {
    // A card that Init has not yet filled has nothing to join.
    if (!data) return;
    if (AcceptsEntries()) {
        // Set before the join begins, so that it already holds while joining runs.
        TopBarHUD::HasNavigatedFromWhatsHot = fromWhatsHot;
        return TournamentDataManager::Instance()->JoinTournament(data, data->rebuyStatus == TournamentRules::resume);
    }
    // Reached for previews, ended and throttled tournaments as well as level locks. A short code
    // of "AB1" with the tier "HIGHLIMIT" gives "tournament_AB1_HIGHLIMIT"; without a tier the id
    // ends in an underscore.
    const std::string campaignId = Format("tournament_{0}_{1}", data->reportingShortCode, data->unlockPlayerTier);
    Tarvel::Log(Format("TournamentItem||OnClick campaignID: {0}", campaignId), "INFO");
    EventManager::Instance()->Record_Player_OpenInAppMessage(campaignId);
}
