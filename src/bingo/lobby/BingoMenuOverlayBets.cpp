/*
 * Keeps the chosen tier and bet and turns them into prices. SetTier settles on a tier, loads its
 * ladder into currentBetAmounts and a starting position into currentBet, then lets AdjustBet
 * redraw the price and the card buttons. Price reads both fields, so they must change together,
 * and the checks before a coin entry go through it. The side bet works from the pool that
 * InitCardSelection stored and the tickets held at the moment.
 */
#include "bingo/lobby/BingoMenuOverlay.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tools.h"
#include "store/shop/ShopOverlay.h"

namespace {

void Explain(const char* titleKey, const std::string& title, const char* textKey, const std::string& text) {
    PromptOverlay::Instance()->Open(RemoteSettings::GameText("BingoMenuOverlay", true, title, titleKey),
                                    RemoteSettings::GameText("BingoMenuOverlay", true, text, textKey));
}

} // namespace

// The ladders rise from left to right, which RecommendedBet relies on. From tier 3 up there is
// none, so such a tier offers nothing if the server sent it no bets.
std::vector<int64_t> BingoMenuOverlay::GetLocalBetAmounts(int tier) {
    switch (tier) {
    case 0: return {50'000, 100'000, 200'000, 300'000, 400'000, 500'000};
    case 1: return {1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000, 10'000'000};
    case 2: return {10'000'000, 20'000'000, 30'000'000, 40'000'000, 50'000'000, 100'000'000};
    default: return {};
    }
}

// Gives a position in currentBetAmounts and not an amount, so the ladder must be loaded first. An
// empty ladder gives 0.
int BingoMenuOverlay::GetRecommendedBet() const {
    return BingoOffers::RecommendedBet(currentBetAmounts, PlayerDataManager::Instance()->Coins());
}

int BingoMenuOverlay::HighestTier() const {
    const int offered = static_cast<int>(std::min(data->betAmounts.size(), tierButtons.size()));
    // With 3 tiers sent, 5 buttons and a player at index 4, this gives 2. The inner max keeps the
    // upper bound from dropping below 0 when no tiers were sent, so a result of 0 does not prove
    // that tier 0 exists.
    return std::clamp(PlayerDataManager::Instance()->GetTierIndex(), 0, std::max(0, offered - 1));
}

Amount<int64_t> BingoMenuOverlay::Price(int cardSelection) const {
    // A round without bet tiers is played for no coins; a tier whose ladder offers no bet sells nothing.
    if (!HasBets()) return 0;
    // Tested before the lookup below, because currentBet points at nothing in an empty ladder.
    if (currentBetAmounts.empty()) return Amount<int64_t>::Unreadable();
    // A bet of 50,000 with selection 2 comes to 150,000.
    return Multiplied(Amount<int64_t>(currentBetAmounts[currentBet]), cardSelection + 1);
}

std::vector<int64_t> BingoMenuOverlay::LadderOf(int tier) const {
    if (tier < 0 || tier >= std::ssize(data->betAmounts)) return {};
    // A ladder with a rung that cannot be read offers no bet, and the built-in one stands only for a tier sent none.
    const std::optional<std::vector<int64_t>> sent = data->betAmounts[tier].Bets();
    if (!sent) return {};
    return sent->empty() ? GetLocalBetAmounts(tier) : *sent;
}

bool BingoMenuOverlay::Offers(int tier) const {
    return tier >= 0 && tier <= HighestTier() && !LadderOf(tier).empty();
}

// With tiers 0 to 3 reached and bets only in tier 1, a request for 3 first tries 2 and 4, then
// finds 1 at the second step. If no tier offers bets, the request stands with an empty ladder, and
// Price then has no number.
void BingoMenuOverlay::SetTier(int tier) {
    if (!HasBets()) return;
    tier = std::clamp(tier, 0, HighestTier());
    // The nearest tier that offers bets, lower ones first; with none, no bet is offered at all.
    for (int step = 1; !Offers(tier) && step <= HighestTier(); ++step)
        if (Offers(tier - step) || Offers(tier + step)) tier = Offers(tier - step) ? tier - step : tier + step;
    // The exchange stores the new tier and compares the old one, so choosing the same tier again
    // keeps the bet that the player picked.
    if (tier != std::exchange(currentTier, tier)) {
        currentBetAmounts = LadderOf(tier);
        currentBet = GetRecommendedBet();
    }
    ShowTiers();
    // A step of 0 leaves the bet where it is but still redraws the price and the card buttons.
    AdjustBet(0);
}

void BingoMenuOverlay::AdjustTier(int amount) {
    const int tiers = HighestTier() + 1;
    int tier = currentTier;
    for (int step = 0; step < tiers; ++step) {
        // The second remainder keeps the result from going negative: one step down from tier 0 of
        // 3 gives -1, then 2. Tiers without bets are passed over, and the loop is back at its
        // start after one full round.
        tier = ((tier + amount) % tiers + tiers) % tiers;
        if (Offers(tier)) break;
    }
    SetTier(tier);
}

void BingoMenuOverlay::AdjustBet(int amount) {
    if (!currentBetAmounts.empty()) {
        AudioManager::PlayDefaultTapSound();
        const int last = static_cast<int>(currentBetAmounts.size()) - 1;
        const int bet = currentBet + amount;
        // The ends are joined: in a ladder of six, one up from 5 gives 0 and one down from 0 gives
        // 5.
        currentBet = bet < 0 ? last : bet > last ? 0 : bet;
    }
    // Selection 0 is one card, so this price is the bet itself.
    const std::optional<int64_t> bet = Price(0).Number();
    tierBetText.SetText(bet ? Tools::ConvertChips(*bet) : "");
    ShowCardButtons();
}

void BingoMenuOverlay::ShowTiers() {
    const std::vector<BingoBetDataModel>& tiers = data->betAmounts;
    // A cap that cannot be read is shown as none, and so are all the others.
    const bool allHaveMoneyball = std::ranges::all_of(
        tiers, [](const BingoBetDataModel& tier) { return MoneyballCap(tier.maxMoneyballValue).has_value(); });
    betTierPanel.Set("showsCash", RemoteSettings::ShouldDisplayCash());
    betTierPanel.Set("hasMoneyballs", allHaveMoneyball);
    for (int tier = 0; tier < std::ssize(tierButtons); ++tier) {
        tierButtons[tier].SetActive(tier < std::ssize(tiers));
        // Buttons past the sent tiers are hidden and then skipped, as there is no tier data to
        // read for them.
        if (tier >= std::ssize(tiers)) continue;
        tierButtons[tier].SetInteractable(Offers(tier));
        tierButtons[tier].Set("selected", tier == currentTier);
        // The cap can be dereferenced here because allHaveMoneyball has shown that every tier has
        // one.
        tierAmounts[tier].SetText(allHaveMoneyball ? Format("${0}", *MoneyballCap(tiers[tier].maxMoneyballValue)) : "");
    }
    // With one tier reached there is nothing to step to.
    tierDownButton.SetInteractable(HighestTier() > 0);
    tierUpButton.SetInteractable(HighestTier() > 0);
}

void BingoMenuOverlay::ShowSideBet() {
    goldenTicketSidebetToggle.Set("offered", goldenTicketTourneyPrizePoolSum != 0 &&
                                                 RemoteSettings::ShouldDisplayCash() &&
                                                 RemoteSettings::ShouldDisplayGoldenTicketSidebet());
    // Where the tournament requires a ticket, an activated side bet cannot be switched off, since
    // OpenBingoGame turns away an entry without it.
    goldenTicketSidebetToggle.SetInteractable(!RequiresTicket() || !goldenTicketSidebetActivated);
    // The lock does not take part in SetInteractable above, so a player without tickets can still
    // press the toggle and be led to get one.
    goldenTicketSidebetToggle.Set("locked", TicketsHeld() < 1);
    goldenTicketSidebetToggle.Set("activated", goldenTicketSidebetActivated);
    goldenTicketSidebetText.SetText(
        Format("<size=30>PLAY FOR AN EXTRA</size>\n<size=90>${0}</size>", goldenTicketTourneyPrizePoolSum));
}

// Sets the choice and does not merely test it: on if a ticket is both required and held, off in
// every other case. InitCardSelection calls it only where a ticket is required, so elsewhere a
// redraw keeps the player's own choice.
void BingoMenuOverlay::CheckRequiresGoldenTicket() {
    goldenTicketSidebetActivated = RequiresTicket() && TicketsHeld() > 0;
    ShowSideBet();
}

void BingoMenuOverlay::ToggleGoldenTicketSidebet() {
    AudioManager::PlayDefaultTapSound();
    // Without a ticket this is off whatever it was before, and the press goes on to the ticket
    // prompt or the shop.
    goldenTicketSidebetActivated = TicketsHeld() > 0 && !goldenTicketSidebetActivated;
    ShowSideBet();
    if (TicketsHeld() > 0) return;
    RequiresTicket() ? AskForTicket() : ShopOverlay::Instance()->OpenTab("credits", "");
}

void BingoMenuOverlay::DisplayMoneyballInfoPrompt() {
    AudioManager::PlayDefaultTapSound();
    Explain("moneyballHeader", "About Moneyball Tiers", "moneyballPromptText",
            "Choose the maximum value of a Moneyball! If one drops, a 1st Place Bingo could net you up to that amount "
            "in CASH!");
}

void BingoMenuOverlay::DisplayGoldenTicketSidebetInfoPrompt() {
    AudioManager::PlayDefaultTapSound();
    // The sum quoted is the one that InitCardSelection last stored.
    Explain("sidebetHeader", "About Bingo Sidebets", "sidebetPromptText",
            Format("Place a sidebet with a Golden Ticket, and also earn Tournament Points in ${0}'s worth of bingo "
                   "tournaments that require Golden Tickets for entry!",
                   goldenTicketTourneyPrizePoolSum));
}
