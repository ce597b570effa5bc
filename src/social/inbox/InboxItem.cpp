/*
 * Shows a gift, a new friend or an inbox record as one row and carries out what its button offers.
 * Each BindData goes through Show, which sets texts and date and disables the button;
 * UpdateButtonState then enables it if the status allows. TakeAction picks the request from the
 * status and the record's type. The reply handlers hold the row weakly and copy what they need, so
 * popup, badge and event work without it and only its look depends on it.
 */
#include "social/inbox/InboxItem.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "services/events/EventManager.h"
#include "services/links/DeepLinkManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/inbox/InboxItems.h"

namespace {

using ResultState = ClaimCashPromptOverlay::ResultState;

void LowerBadge() {
    TopBarHUD::Instance()->DecrementAllUnreadIndicators(std::nullopt, true, std::nullopt);
}

/// Nothing when the prize is still to be claimed.
std::optional<RowStatus> StatusAfter(ResultState result) {
    switch (result) {
    case ResultState::CashClaimed: return RowStatus::CASH_CLAIM_REQUESTED;
    // A prize taken in another form than cash ends as converted, not as a cash request.
    case ResultState::VIPClaimed:
    case ResultState::GTClaimed:
    case ResultState::CoinClaimed: return RowStatus::CASH_CONVERTED;
    default: return std::nullopt;
    }
}

} // namespace

void InboxItem::BindData(const ReceivedGiftDataModel& gift) {
    m_giftModel = gift;
    // A sender who is not among the friends gives an empty record, so the row says "a friend".
    const auto sender = InboxDataManager::Instance()->GetFriend(gift.from).value_or(FriendDataModel());
    Show("GIFT", sender.playerName.empty() ? "a friend" : RichText::Escape(sender.playerName), gift.dateReceived,
         RichText::Escape(gift.message));
    StartRoutine(Social::BindPicture(sender.playerPhotoUrl, m_image_url));
    // Any other claim status leaves the button as Show set it, disabled.
    if (gift.claimStatus == "claimed") UpdateButtonState(RowStatus::GIFT_CLAIMED);
    if (gift.claimStatus == "unclaimed") UpdateButtonState(RowStatus::GIFT_UNCLAIMED);
}

void InboxItem::BindData(const FriendDataModel& newFriend) {
    // A missing date would count as the start of 1970; InboxItems::AddRows passes only friends
    // that have one.
    Show("FRIEND", RemoteSettings::NewsFeedItemFrom(), newFriend.created.value_or(0),
         newFriend.playerName.empty() ? "A friend added you to their friends list."
                                      : Format("You and {0} are now friends.", RichText::Escape(newFriend.playerName)));
    StartRoutine(Social::BindPicture(newFriend.playerPhotoUrl, m_image_url));
    UpdateButtonState(RowStatus::DISABLED);
}

void InboxItem::BindData(const InboxDataModel& record) {
    // Stored before UpdateButtonState, which hands m_inboxItem to the button rules.
    m_inboxItem = record;
    Show(record.type, RemoteSettings::NewsFeedItemFrom(), record.created, InboxRules::MessageOf(record));
    if (const auto status = InboxRules::StatusOf(record)) UpdateButtonState(*status);
}

void InboxItem::Show(const std::string& kind, const std::string& sender, int64_t sent, const std::string& message) {
    GetNode().Set("kind", kind);
    m_orderDate = DateTime::FromUnixMilliseconds(sent);
    m_from.SetText(Format("Sent by {0} on {1}", sender, Clock::ToLocal(m_orderDate).ToString("g")));
    m_message.SetText(message);
    // Off until a status is set, so a record without one cannot be tapped.
    m_button.SetInteractable(false);
}

void InboxItem::UpdateButtonState(RowStatus status) {
    currentStatus = status;
    const InboxRules::ButtonLook look = InboxRules::ButtonFor(status, m_inboxItem);
    m_button.SetActive(!look.caption.empty());
    m_button.SetInteractable(look.enabled);
    m_actionText.SetText(look.caption);
    GetNode().Set("buttonColour", look.colour);
}

void InboxItem::TakeAction() {
    AudioManager::PlayDefaultTapSound();
    // The status is tested first because a gift row never fills m_inboxItem. Once claimed, its
    // status no longer matches, so a tap does not claim again.
    if (currentStatus == RowStatus::GIFT_UNCLAIMED)
        ClaimGift();
    else if (m_inboxItem.type == "CASH_PRIZE")
        ClaimCash();
    else if (m_inboxItem.type == "INBOX_ITEM")
        MarkAsRead();
}

void InboxItem::ClaimGift() {
    const auto onReply = [row = Weak(this), gift = m_giftModel](const Json& json) {
        const auto reply = FromJson<AWSResponseModels::GiftClaimResponseModel>(json);
        if (!reply.status)
            return PromptOverlay::Instance()->Open("Claim Gift",
                                                   "Sorry, there was an error claiming this gift, please try again.");
        RewardOverlay::Instance()->Open({.cur3 = reply.giftData.cur3, .cur4 = reply.giftData.cur4}, "CLAIM",
                                        "YOUR REWARD:");
        LowerBadge();
        // GiftAccepted changes this row's button and also takes it out of the count in the batch
        // bar.
        if (row) row->GetNode().GetComponentInParent<InboxItems>()->GiftAccepted(row);
        // The reward popup says what becomes of coins that cannot be read; they are no coins to record.
        const std::optional<int64_t> coins = reply.giftData.cur3.Number();
        // An empty optional compares below 0, so unreadable coins record no event, while a gift of
        // 0 coins does.
        if (coins >= 0)
            EventManager::Instance()->Record_Player_ClaimGift(gift.giftId, gift.from, Social::OwnId(), *coins);
    };
    Social::Post(Social::Path("gifts/claim/{0}/{1}", {Social::OwnId(), m_giftModel.id}), "", onReply);
}

void InboxItem::ClaimCash() {
    const auto onResult = [row = Weak(this)](ResultState result, const PrizeDataModel&) {
        const auto status = StatusAfter(result);
        // An unfinished claim leaves badge and button alone, so the player can try again.
        if (!status) return;
        LowerBadge();
        if (row) row->UpdateButtonState(*status);
    };
    const auto& [coins, vip, tickets] = m_inboxItem.conversionInfo;
    const auto prompt = ClaimCashPromptOverlay::Instance();
    if (currentStatus == RowStatus::CASH_ATTN_REQUIRED)
        prompt->OpenForReclaim(m_inboxItem.cur1, coins, vip, tickets, m_inboxItem.prizeId, onResult);
    else
        prompt->Open(m_inboxItem.cur1, coins, vip, tickets, m_inboxItem.prizeId, onResult);
}

void InboxItem::MarkAsRead() {
    // A copy, since the action may rebuild the inbox.
    const InboxDataModel message = m_inboxItem;
    const auto onReply = [row = Weak(this), message](const Json& reply) {
        if (!AWSResponseModels::Succeeded(reply)) return;
        // With an action the button stays as it is, so the message can be opened again.
        if (row && message.action.empty()) row->UpdateButtonState(RowStatus::READ);
        // The exchange marks the row read and returns the old flag: after two quick taps the first
        // reply gets false and lowers the badge, the second gets true and stops. If the row is
        // gone, the flag in the copy decides.
        const bool wasRead = row ? std::exchange(row->m_inboxItem.read, true) : message.read;
        if (wasRead) return;
        LowerBadge();
        EventManager::Instance()->Record_Player_MarkInboxItemAsRead(message.inboxItemId);
    };
    Social::Post(FormatPath("inbox/{0}", Social::OwnId()),
                 JsonText({{"read", true}, {"inboxItemId", message.inboxItemId}}), onReply);
    // Comes after the post but does not wait for its reply, so a failed request does not hold back
    // the action.
    if (!message.action.empty())
        DeepLinkManager::Instance()->ProcessAction(message.action, message.arg1, message.arg2, message.returnToHome);
}
