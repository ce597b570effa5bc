/*
 * Runs one collection's row, from showing its items and reward to claiming it. A press on the
 * claim button goes to CollectiblesManager, whose callback either presents the reward or reports
 * the failure and then redraws the row. The row may be gone by the time the reply comes, so
 * presenting the reward does not depend on it.
 */
#include "player/collections/CollectionItemHandler.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "engine/Localization.h"
#include "player/Payment.h"
#include "player/collections/CollectiblesManager.h"
#include "player/collections/CollectionItem.h"
#include "prizes/display/PrizingDisplay.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"

namespace {

// Counts entries of that type in the prize, so two cards of one type listed separately count as 2.
int CountItems(const PrizeDataModel& prize, std::string_view type) {
    return static_cast<int>(std::ranges::count(prize.Items(), type, &Cur10DataModel::type));
}

// Shows the reward, counts the completion and then tracks it. The completion is counted before the
// early return, so it goes up even when the reward cannot be read and nothing is tracked.
void PresentReward(CollectiblesType collection, const CollectiblesManager::Reward& reward, int ticketsHeld) {
    // The entries that count are those that were submitted, multiplier and all.
    const Amount<int> entries = reward.submittedEntriesList.empty()
                                    ? Amount<int>(0)
                                    : Amount<int>(reward.submittedEntriesList.front().submittedCount);
    const PrizeDataModel prize{.cur2 = entries, .cur3 = reward.cur3, .cur4 = reward.cur4, .cur10 = reward.cur10};
    RewardOverlay::Instance()->Open(prize, "CLAIM", "YOUR REWARD:", {}, ticketsHeld);
    CollectiblesManager::Instance()->AddCollectionCompleted(collection, 1);
    // A reward that cannot be read is pending, and tracked as given only once it is.
    const Payment payment = Payment::Of(prize);
    const std::optional<int> counted = entries.Number();
    // Has to stay ahead of the tracking call, which takes the numbers out of their optionals;
    // value() throws on an empty one.
    if (payment.Spoilt() || !counted) return;
    EventManager::Instance()->Record_Collection_Track(
        EnumName(collection), payment.coins.Number().value(), payment.diamonds.Number().value(), *counted,
        CountItems(prize, "BINGO_S_CARD"), CountItems(prize, "BINGO_P_CARD"));
}

} // namespace

// Defined here because the header only declares CollectionItem and PrizingDisplay, and both are
// complete in this file.
CollectionItemHandler::CollectionItemHandler() = default;

void CollectionItemHandler::Init(CollectiblesType collection) {
    m_collectibleType = collection;
    for (int item = 0; item < std::ssize(m_items); ++item)
        m_items[item]->Init(collection, item);

    const auto& rewards = CollectiblesManager::Instance()->CollectionPrice();
    const auto index = static_cast<size_t>(collection);
    // The rewards are empty until the first refresh and may be fewer than the collections, so the
    // index is checked before it is used. A row without a reward still shows its items.
    const bool hasReward = index < rewards.size();
    GetNode().Set("hasReward", hasReward);
    if (hasReward) m_prizingDispay->InitPrizeReward(rewards[index], true);
    UIUpdate();
}

void CollectionItemHandler::UIUpdate() {
    const auto collectibles = CollectiblesManager::Instance();
    // One of each item is enough to claim. This is also what switches the button back on after a
    // claim, if the player still has a full set.
    m_claimButton.SetInteractable(collectibles->CheckExchangable(m_collectibleType, 1));
    const std::string times = ToText(collectibles->GetCollectionCompleted(m_collectibleType));
    m_CompletedText.SetText(Localization::Translate("CollectionOverlay/TIMES COMPLETED: {[TIMES COMPLETED]}",
                                                    "TIMES COMPLETED: " + times, {{"TIMES COMPLETED", times}}));
}

void CollectionItemHandler::ExchangeCollectibles() {
    AudioManager::PlayDefaultTapSound();
    // Blocks a second press while the claim is under way. The callback's UIUpdate sets the button
    // again, after success and failure alike.
    m_claimButton.SetInteractable(false);
    // Read before the request goes out, so the reward window gets the number of cards held before
    // the claim.
    const int ticketsHeld = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    // Captures the collection and the ticket count by value and the row only weakly, so that a
    // reward already granted is still shown after the screen has closed.
    const auto onComplete = [row = Weak(this), collection = m_collectibleType, ticketsHeld](bool success,
                                                                                            const auto& reward) {
        if (success)
            PresentReward(collection, reward, ticketsHeld);
        else
            PromptOverlay::Instance()->Open("Collection Claim",
                                            "Sorry there was a problem claiming, please try again.");
        // Comes after PresentReward, which raises the completed count that this redraw shows.
        if (row) row->UIUpdate();
    };
    CollectiblesManager::Instance()->ClaimCompletedCollection(m_collectibleType, onComplete);
}
