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

struct Tickets {
    int granted = 0;
    /// Less those that a refresh had already brought.
    int credited = 0;
};

Tickets Credit(const PrizeDataModel& reward, int ticketsHeldBefore, Vector2 from) {
    const auto player = PlayerDataManager::Instance();
    const auto topBar = TopBarHUD::Instance();
    if (reward.cur2 > 0) {
        player->AddEntries(reward.cur2);
        topBar->SpawnEntryFromPosition(from, reward.cur2, reward.cur2, 1);
    }
    if (player->Credit(reward.cur3, reward.cur4)) {
        if (reward.cur3 > 0) topBar->SpawnCoinFromPosition(from, reward.cur3);
        if (reward.cur4 > 0) topBar->SpawnDiamondFromPosition(from, reward.cur4);
    }
    if (reward.cur5 > 0) player->AddTournamentPoints(reward.cur5, false);
    Tickets tickets{static_cast<int>(std::ranges::count(reward.Items(), "BINGO_P_CARD", &Cur10DataModel::type))};
    if (tickets.granted > 0) {
        tickets.credited = BingoDataManager::Instance()->CreditCards(tickets.granted, ticketsHeldBefore);
        topBar->SpawnGoldenTicketFromPosition(from, 1);
    }
    return tickets;
}

void GoToFreeSpins(const PrizeDataModel& reward) {
    const auto spins = std::ranges::find(reward.Items(), "FREE_SPIN", &Cur10DataModel::type);
    if (spins == reward.Items().end()) return;
    const Theme theme = Theme::FromValue(spins->theme);
    if (theme == Theme::None) return;
    if (NewsFeedOverlay::IsShown()) NewsFeedOverlay::Exist()->Close();
    Profile::SetBetCategory(spins->tier);
    MainLobbyOverlay::Instance()->OnMachineButton(theme.Chapter(), false, false);
}

const Payment::Pending pending{"Reward", "Your reward is pending, you'll receive your reward at a later time."};

} // namespace

RewardOverlay::RewardOverlay() = default;

RewardOverlay::RewardId RewardOverlay::Open(const PrizeDataModel& _reward, const std::string& _claimText,
                                            const std::string& _rewardText, Action _onOkay,
                                            std::optional<int> ticketsHeldBefore) {
    static RewardId lastId = 0;
    // Its claim pays it.
    if (!Payment::Of(_reward).Offer(pending, {}, _onOkay)) return noReward;
    const int held = ticketsHeldBefore.value_or(BingoDataManager::Instance()->NumberOfPrizeRoundCards());
    m_unclaimed.push_back({++lastId, _reward, _claimText, _rewardText, std::move(_onOkay), held});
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

RewardOverlay::Unclaimed RewardOverlay::CreditFirst() {
    Unclaimed first = std::move(m_unclaimed.front());
    m_unclaimed.pop_front();
    const Tickets tickets = Credit(first.reward, first.ticketsHeldBefore, GetConfirmButtonPosition());
    // A waiting reward's mark must take in every ticket of this one that came after it was asked for: those credited
    // now, and those that a refresh brought since. A refresh brings the older reward's first, so what the count rose
    // by between the two asks already stands in its mark.
    const int brought = tickets.granted - tickets.credited;
    for (Unclaimed& waiting : m_unclaimed) {
        const int broughtBefore = std::max(waiting.ticketsHeldBefore - first.ticketsHeldBefore, 0);
        waiting.ticketsHeldBefore += tickets.credited + std::max(brought - broughtBefore, 0);
    }
    return first;
}

void RewardOverlay::OnClickOkay() {
    if (!claimBtn.Interactable() || m_unclaimed.empty()) return;
    claimBtn.SetInteractable(false);
    AudioManager::PlayDefaultTapSound();
    const Unclaimed claimed = CreditFirst();
    GoToFreeSpins(claimed.reward);
    Call(claimed.onOkay);
    if (const auto machine = SlotsGameController::Instance(); machine && m_unclaimed.empty()) machine->ApplyCashWin();
    BaseOverlay::Close();
}

void RewardOverlay::Close() {
    claimBtn.SetInteractable(false);
    while (!m_unclaimed.empty())
        Call(CreditFirst().onOkay);
    BaseOverlay::Close();
}

void RewardOverlay::OnClose() {
    if (m_unclaimed.empty()) return BaseOverlay::OnClose();
    SetActive(false);
    ShowFirst();
}
