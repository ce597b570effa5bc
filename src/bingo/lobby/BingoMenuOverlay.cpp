/*
 * Draws the card selection for one round and keeps its buttons and labels in step with the bet,
 * the videos owed and the tickets held. OpenWithGame stores the round and clears the earlier
 * choices, then InitCardSelection draws from that state. InitCardSelection runs again after an ad,
 * a declined prompt or an ended countdown, so it must keep the chosen tier. The round has to be
 * set before bets or videos are read, because HasBets and NeededVideos dereference it.
 */
#include "bingo/lobby/BingoMenuOverlay.h"

#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoHUD.h"
#include "engine/Tween.h"
#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "shell/support/Tools.h"
#include "store/IAPManager.h"

namespace {

constexpr auto wholeVideoWindow = "15:00";

// Takes the selection counted from 0, so 0 gives "Play 1 Card" and 2 gives "Play 3 Cards".
std::string PlayText(int cardSelection) {
    return Format("Play {0} Card{1}", cardSelection + 1, cardSelection == 0 ? "" : "s");
}

} // namespace

void BingoMenuOverlay::OnCreate() {
    // The index is captured by value, so each button keeps its own number. buttonVipIncentives
    // needs at least as many entries as cardButtons.
    for (int index = 0; index < std::ssize(cardButtons); ++index) {
        cardButtons[index].OnClick(Guard([this, index] { OpenBingoGame(index); }));
        buttonVipIncentives[index].OnClick(Guard(&BingoMenuOverlay::OnVIPShop));
    }
    for (int tier = 0; tier < std::ssize(tierButtons); ++tier)
        tierButtons[tier].OnClick(Guard([this, tier] { SetTier(tier); }));
}

int BingoMenuOverlay::TicketsHeld() {
    return BingoDataManager::Instance()->NumberOfPrizeRoundCards();
}

int BingoMenuOverlay::NeededVideos(int cardSelection) const {
    return BingoDataManager::GetNeededVideos(data->reportingShortCode, cardSelection);
}

void BingoMenuOverlay::OpenWithGame(BingoRoundPtr round, BingoTournamentPtr playedFor, int cardLimit) {
    AudioManager::PlayDefaultTapSound();
    data = std::move(round);
    tournament = std::move(playedFor);
    maxCards = cardLimit;
    // From -1, InitCardSelection picks the highest tier, and SetTier sees a change and loads that
    // tier's ladder and starting bet.
    currentTier = -1;
    currentBetAmounts.clear();
    goldenTicketSidebetActivated = false;
    goldenTicketTourneyPrizePoolSum = 0;
    Profile::SetGameMode(GameMode::BingoMenu);
    TopBarHUD::Instance()->UpdateMode();
    Open();
    titleText.SetPlainText(Text::ToUpper(tournament ? tournament->title : data->title));
    InitCardSelection();

    const auto slide = [this](float value) { GetNode().Set("slide", value); };
    // A slide from the last opening may still be running. It is stopped before the reset, so a
    // round without bets stays at 0.
    Tween::Stop(GetNode(), "slide");
    slide(0);
    if (data->IsQualifier() && HasBets())
        Tween::Value(this, 0, 1, {.time = 0.5f, .delay = 0.25f, .ease = Ease::InOutCubic, .name = "slide"}, slide);
}

void BingoMenuOverlay::InitCardSelection() {
    if (!IsActive() || !data) return;
    // Whether or not the side bet can be shown, or a ticket holder could never enter.
    if (RequiresTicket()) CheckRequiresGoldenTicket();
    // Tiers, videos and side bets are drawn for qualifiers only. For other rounds the buttons are
    // left to CheckGoldenTicketCardButtons, which acts on ticket rounds alone.
    if (!data->IsQualifier()) {
        topVipIncentive.SetActive(false);
        ::SetActive(buttonVipIncentives, false);
        return CheckGoldenTicketCardButtons();
    }
    ShowVipIncentives();
    if (HasBets()) {
        // A tier already chosen is passed in again. That redraws it but keeps the bet, as SetTier
        // loads a ladder only on a change.
        SetTier(currentTier < 0 ? HighestTier() : currentTier);
        const auto sideBet = BingoOffers::SideBetOn(BingoDataManager::Instance()->GetActiveBingoTournaments());
        goldenTicketTourneyPrizePoolSum = sideBet.pool;
        biggestActiveTournament = sideBet.biggest;
        ShowSideBet();
    }
    ShowVideoWindow();
    ShowCardButtons();
    // ShowCardButtons goes by cardButtonsEnabled as it stands, so this last step is what turns the
    // buttons back on after OpenBingoGame switched them off.
    SetCardButtonsInteractable(true);
}

void BingoMenuOverlay::ShowVipIncentives() {
    const auto player = PlayerDataManager::Instance();
    const bool sellsVip = IAPManager::Instance()->ShowMetalVIP;
    const int metal = player->IsVIPOfMetalOrHigher(VIPType::BRONZE) ? static_cast<int>(player->VIPMetal()) : 0;
    topVipIncentiveText.SetText(
        Format("Want more cards ad-free + {0}?", RemoteSettings::VIPGivesAutoDaub() ? "auto daub" : "daub hints"));
    topVipIncentive.SetActive(sellsVip && player->IsLowerThanVIPOfMetal(VIPType::GOLD));
    // While VIP is sold, metal 2 leaves buttons 0 and 1 without an offer, gives button 2 an offer
    // but no timer, and gives button 3 both.
    for (int index = 0; index < std::ssize(cardButtons); ++index) {
        buttonVipIncentives[index].SetActive(sellsVip && metal <= index);
        adUnlockedTimerObjects[index].SetActive(metal < index);
    }
}

bool BingoMenuOverlay::Sells(int cardSelection) const {
    return !HasBets() || Price(cardSelection).Number().has_value();
}

void BingoMenuOverlay::ShowCardButtons() {
    for (int index = 0; index < std::ssize(cardButtons); ++index) {
        const int videos = NeededVideos(index);
        const std::optional<int64_t> price = Price(index).Number();
        cardButtons[index].Set("needsVideo", videos > 0 && Sells(index));
        cardButtons[index].SetInteractable(cardButtonsEnabled && Sells(index));
        // The first case that fits wins. A button that owes videos shows their number and not the
        // price, just as OpenBingoGame asks for videos before it looks at coins.
        if (!Sells(index))
            cardButtonTexts[index].SetText("");
        else if (videos > 0)
            cardButtonTexts[index].SetText(Format("{0} Video{1}", videos, videos == 1 ? "" : "s"));
        else if (price && HasBets())
            cardButtonTexts[index].SetText(Format("<sprite name=\"Coin\">{0}", Tools::ConvertChips(*price)));
        else
            cardButtonTexts[index].SetText(PlayText(index));
    }
}

void BingoMenuOverlay::CheckGoldenTicketCardButtons() {
    if (!data || !data->IsTicketRound()) return;
    // With 2 tickets, indices 0 and 1 can be pressed and the rest cannot; with none, no button
    // can.
    maxCards = std::min(TicketsHeld(), BingoDataManager::mostCards);
    for (int index = 0; index < std::ssize(cardButtons); ++index) {
        cardButtons[index].SetInteractable(index < maxCards);
        cardButtons[index].Set("needsVideo", false);
        cardButtonTexts[index].SetText(PlayText(index));
    }
    ::SetActive(adUnlockedTimerObjects, false);
}

void BingoMenuOverlay::SetCardButtonsInteractable(bool interactable) {
    // Remembered so that a later ShowCardButtons, as when the bet changes, does not switch the
    // buttons back on too early.
    cardButtonsEnabled = interactable;
    for (int index = 0; index < std::ssize(cardButtons); ++index)
        cardButtons[index].SetInteractable(interactable && Sells(index));
}

void BingoMenuOverlay::ShowVideoWindow() {
    const auto player = PlayerDataManager::Instance();
    // Without this, each redraw would leave one more countdown writing to the same labels.
    currentTimer.Stop();
    if (player->HasWatchedBingoRewardAds()) {
        currentTimer = StartRoutine(AdCountdownTimer(player->BingoRewardExpireDate() - Clock::UtcNow()));
        return;
    }
    for (const Label& label : adUnlockedTimerCountdowns)
        label.SetText(wholeVideoWindow);
}

// Counts down from the span it is given without reading the clock again: 95 seconds starts at
// 01:35. After 00:00 has stood for a second, the whole selection is redrawn. A span of more than a
// day ends the routine with no label written.
Routine BingoMenuOverlay::AdCountdownTimer(TimeSpan adCountdown) {
    if (adCountdown > TimeSpan::FromDays(1)) co_return;
    for (; adCountdown >= TimeSpan(); adCountdown = adCountdown - TimeSpan::FromSeconds(1)) {
        const std::string left = fmt::format("{:02}:{:02}", adCountdown.Minutes(), adCountdown.Seconds());
        for (int index = 0; index < std::ssize(adUnlockedTimerCountdowns); ++index)
            adUnlockedTimerCountdowns[index].SetText(NeededVideos(index) > 0 ? wholeVideoWindow : left);
        co_await Seconds(1);
    }
    InitCardSelection();
}

void BingoMenuOverlay::OnClickBack() {
    // Over a running game, going back closes the game's HUD. Otherwise it opens the lobby tab that
    // the player came from.
    if (BingoHUD::IsShown())
        BingoHUD::Exist()->Close("unspecified");
    else
        MainLobbyOverlay::Instance()->OpenTab(TopBarHUD::HasNavigatedFromWhatsHot ? "hot" : "bingo", "");
    Close();
}
