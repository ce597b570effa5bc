#include "shell/popups/RewardOverlay.h"

#include "bingo/BingoDataManager.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "prizes/display/PrizingDisplay.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"

namespace {

const Payment::Pending pending{"Reward", "Your reward is pending, you'll receive your reward at a later time."};

struct Tickets {
    int granted = 0;
    /// Less those that a refresh had already brought.
    int credited = 0;
};

/// Asks the wallet again, since a payment that came after the reward was shown may leave it no room. Of one that it
/// refuses nothing is paid and nothing flies.
std::optional<Tickets> PayWhole(const PrizeDataModel& reward, int ticketsHeldBefore, Vector2 from,
                                Action afterPending) {
    const auto bingo = BingoDataManager::Instance();
    const int held = bingo->NumberOfPrizeRoundCards();
    Payment payment = Payment::Of(reward);
    payment.ticketsHeldBefore = ticketsHeldBefore;
    std::optional<Tickets> tickets;
    const auto show = [&] {
        const auto player = PlayerDataManager::Instance();
        const auto topBar = TopBarHUD::Instance();
        // Entries and points are no part of the payment: of those that cannot be read nothing shows.
        if (const auto entries = reward.cur2.Number(); entries > 0) {
            player->AddEntries(*entries);
            topBar->SpawnEntryFromPosition(from, *entries, *entries, 1);
        }
        // Paid, so each amount of it is readable.
        if (const int64_t coins = reward.cur3.Number().value(); coins > 0) topBar->SpawnCoinFromPosition(from, coins);
        if (const int diamonds = reward.cur4.Number().value(); diamonds > 0)
            topBar->SpawnDiamondFromPosition(from, diamonds);
        if (const auto points = reward.cur5.Number(); points > 0) player->AddTournamentPoints(*points, false);
        tickets = Tickets{static_cast<int>(payment.tickets.Number().value()), bingo->NumberOfPrizeRoundCards() - held};
        if (tickets->granted > 0) topBar->SpawnGoldenTicketFromPosition(from, 1);
    };
    payment.Pay(pending, show, std::move(afterPending));
    return tickets;
}

void GoToFreeSpins(const PrizeDataModel& reward) {
    const auto spins = std::ranges::find(reward.Items(), "FREE_SPIN", &Cur10DataModel::type);
    // Spins on a machine or a bet that cannot be read lead nowhere.
    if (spins == reward.Items().end() || !spins->theme.Number() || !spins->tier.Number()) return;
    const Theme theme = Theme::FromValue(*spins->theme.Number());
    if (theme == Theme::None) return;
    if (NewsFeedOverlay::IsShown()) NewsFeedOverlay::Exist()->Close();
    Profile::SetBetCategory(*spins->tier.Number());
    MainLobbyOverlay::Instance()->OnMachineButton(theme.Chapter(), false, false);
}

} // namespace

RewardOverlay::RewardOverlay() = default;

RewardOverlay::RewardId RewardOverlay::Open(const PrizeDataModel& _reward, const std::string& _claimText,
                                            const std::string& _rewardText, Action _onOkay,
                                            std::optional<int> ticketsHeldBefore, Action _onPending) {
    static RewardId lastId = 0;
    if (!_onPending) _onPending = _onOkay;
    // Its claim pays it.
    if (!Payment::Of(_reward).Offer(pending, {}, _onPending)) return noReward;
    const int held = ticketsHeldBefore.value_or(BingoDataManager::Instance()->NumberOfPrizeRoundCards());
    m_unclaimed.push_back(
        {++lastId, _reward, _claimText, _rewardText, std::move(_onOkay), std::move(_onPending), held});
    if (!IsActive()) ShowFirst();
    return lastId;
}

bool RewardOverlay::Replace(RewardId id, const PrizeDataModel& reward) {
    const auto unclaimed = std::ranges::find(m_unclaimed, id, &Unclaimed::id);
    if (unclaimed == m_unclaimed.end() || !Payment::Of(reward).Fits()) return false;
    unclaimed->reward = reward;
    if (claimBtn.Interactable()) ShowFirst();
    return true;
}

void RewardOverlay::ShowFirst() {
    const Unclaimed& first = m_unclaimed.front();
    rewardDisplay->InitPrizeList(first.reward, true);
    claimText.SetText(first.claimText);
    rewardText.SetText(first.rewardText);
    claimBtn.SetInteractable(true);
    BaseOverlay::Open();
}

RewardOverlay::Unclaimed RewardOverlay::TakeFirst() {
    Unclaimed first = std::move(m_unclaimed.front());
    m_unclaimed.pop_front();
    return first;
}

bool RewardOverlay::Pay(const Unclaimed& claimed, Action afterPending) {
    const auto tickets =
        PayWhole(claimed.reward, claimed.ticketsHeldBefore, GetConfirmButtonPosition(), std::move(afterPending));
    if (!tickets) return false;
    // A waiting reward's mark must take in every ticket of this one that came after it was asked for: those credited
    // now, and those that a refresh brought since. A refresh brings the older reward's first, so what the count rose
    // by between the two asks already stands in its mark.
    const int brought = tickets->granted - tickets->credited;
    for (Unclaimed& waiting : m_unclaimed) {
        const int broughtBefore = std::max(waiting.ticketsHeldBefore - claimed.ticketsHeldBefore, 0);
        waiting.ticketsHeldBefore += tickets->credited + std::max(brought - broughtBefore, 0);
    }
    return true;
}

void RewardOverlay::OnClickOkay() {
    if (!claimBtn.Interactable() || m_unclaimed.empty()) return;
    claimBtn.SetInteractable(false);
    AudioManager::PlayDefaultTapSound();
    const Unclaimed claimed = TakeFirst();
    if (Pay(claimed, claimed.onPending)) {
        GoToFreeSpins(claimed.reward);
        Call(claimed.onOkay);
    }
    if (const auto machine = SlotsGameController::Instance(); machine && m_unclaimed.empty()) machine->ApplyCashWin();
    BaseOverlay::Close();
}

void RewardOverlay::Close() {
    claimBtn.SetInteractable(false);
    // Each refused one says so in its own message, and goes on after it.
    while (!m_unclaimed.empty()) {
        const Unclaimed claimed = TakeFirst();
        if (Pay(claimed, claimed.onPending)) Call(claimed.onOkay);
    }
    BaseOverlay::Close();
}

void RewardOverlay::OnClose() {
    if (m_unclaimed.empty()) return BaseOverlay::OnClose();
    SetActive(false);
    ShowFirst();
}
