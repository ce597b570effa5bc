/*
 * Claims the waiting gifts with one request and keeps the bar's text in step with the number left.
 * On success Reward first pays them out as one sum. Then each row that was unclaimed at the tap
 * lowers the badge and goes to InboxItems::GiftAccepted, which calls UpdateGiftList again with the
 * new count.
 */
#include "social/inbox/BatchReceiveGifts.h"

#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "services/events/EventManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "social/Social.h"
#include "social/inbox/InboxItems.h"
#include "social/inbox/InboxModels.h"

namespace {

const Payment::Pending pending{"Claim Gift", "Your gifts are pending, you'll receive them at a later time."};

void Reward(const std::vector<AWSResponseModels::BatchGiftDataItem>& gifts) {
    // One payment, as the single claim's: a gift that spoils its part spoils them all.
    Payment total;
    for (const auto& gift : gifts) {
        // Here cur3 counts as coins and cur4 as diamonds; gifts of 100 and 50 coins make one
        // payment of 150.
        total.Add({.coins = gift.cur3, .diamonds = gift.cur4});
        // Coins that cannot be read are no claim of coins to record.
        if (const std::optional<int64_t> coins = gift.cur3.Number(); coins > 0)
            EventManager::Instance()->Record_Player_ClaimGift("", gift.playerId, Social::OwnId(), *coins);
    }
    // Taken, so the diamonds fit their count.
    total.Offer(pending, [&total] {
        RewardOverlay::Instance()->Open({.cur3 = total.coins, .cur4 = total.diamonds}, "CLAIM", "YOUR REWARD:");
    });
}

} // namespace

// Zero disables the button and asks the player to send gifts; 1 gives "Accept 1 gift sent from
// your friend!" and 3 gives "Accept 3 gifts sent from your friends!".
void BatchReceiveGifts::UpdateGiftList(size_t unacceptedGifts) {
    SetReceivedState(unacceptedGifts == 0);
    const bool isOne = unacceptedGifts == 1;
    m_item_text.SetText(unacceptedGifts == 0 ? "Send your friends gifts so you'll receive them in return!"
                                             : Format("Accept {0} {1} sent from your {2}!", unacceptedGifts,
                                                      isOne ? "gift" : "gifts", isOne ? "friend" : "friends"));
}

void BatchReceiveGifts::SetReceivedState(bool sent) {
    m_button.SetInteractable(!sent);
    m_button_text.SetText(sent ? "GIFTS CLAIMED" : "CLAIM GIFTS");
}

void BatchReceiveGifts::ReceiveAllGifts() {
    const auto list = GetNode().GetComponentInParent<InboxItems>();
    // The captured rows are a copy taken at the tap, so the loop over them is not disturbed when
    // GiftAccepted erases rows from the inbox's own list.
    Social::Post(FormatPath("gifts/claim/all/{0}", Social::OwnId()), "",
                 [list, rows = list->UnclaimedGifts()](const Json& json) {
                     const auto reply = FromJson<AWSResponseModels::BatchGiftClaimResponseModel>(json);
                     if (!reply.status)
                         return PromptOverlay::Instance()->Open(
                             "Claim Gift", "Sorry, there was an error claiming these gifts, please try again.");
                     Reward(reply.giftData);
                     for (const auto& row : rows) {
                         // Runs once per row, even when the inbox has closed by now.
                         TopBarHUD::Instance()->DecrementAllUnreadIndicators(std::nullopt, true, std::nullopt);
                         if (list) list->GiftAccepted(row);
                     }
                 });
}
