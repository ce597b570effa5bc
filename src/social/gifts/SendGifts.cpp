/*
 * Lists the player's friends with a gift button each and posts the gifts. Load waits for the list
 * of gifts already sent, makes a row per friend and puts the batch bar above them. The rows are
 * the record of who can still get a gift: the bar takes its recipients from their buttons. SendTo
 * and SendToAll are static and share OnSendReply, so a reply can be handled after the tab has
 * closed.
 */
#include "social/gifts/SendGifts.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/popups/PromptOverlay.h"
#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/gifts/BatchSendGifts.h"
#include "social/gifts/SendGiftItem.h"
#include "social/inbox/InboxOverlay.h"

namespace {

/// The one kind of gift that there is.
constexpr auto giftType = "4f3b9e9f-8656-4ded-8c5a-4ba448b5afa6";

struct SentGiftDataModel {
    std::string to;
    JSON_FIELDS(to)
};

struct SentGiftsResponseModel : AWSResponseModels::BaseResponseModel {
    std::vector<SentGiftDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

// Milliseconds since the start of 1970 in UTC: one second after it gives "1000".
std::string Timestamp() {
    return ToText(Clock::UtcNow().ToUnixMilliseconds());
}

// The callback holds copies, because the reply comes after the caller's list may be gone. onSent
// runs before the events, of which there is one per recipient: a batch to three friends records
// three.
AWSController::Callback OnSendReply(std::vector<std::string> recipients, Action onSent) {
    return [=](const Json& reply) {
        if (!AWSResponseModels::Succeeded(reply))
            return PromptOverlay::Instance()->Open("Send Gift",
                                                   "Sorry, there was an error sending this gift. Please try again.");
        onSent();
        for (const std::string& recipient : recipients)
            EventManager::Instance()->Record_Player_SendGift(giftType, Social::OwnId(), recipient,
                                                             PlayerDataManager::Instance()->PlayerName());
    };
}

} // namespace

Routine SendGifts::Load() {
    if (!Screen()->userFriendsPerm) {
        RefreshHolder(false);
        PromptOverlay::Instance()->Open("COMING SOON!", "Send Gifts is coming soon! Please check back later.");
        co_return;
    }

    SentGiftsResponseModel sent;
    // The lambda writes to the local sent, which stays alive while Load waits here.
    co_await AWSController::Instance()->SignedGetAsync(FormatPath("gifts/list/{0}", Social::OwnId()), "type=sent",
                                                       [&sent](const Json& reply) { ReadJson(reply, sent); });
    // The player is told of the failure, but the friends are still listed.
    if (!sent.status) PromptOverlay::Instance()->Open("Error", "There was an error getting your sent gifts.");

    for (const FriendDataModel& player : InboxDataManager::Instance()->Friends()) {
        if (player.playerId == Social::OwnId()) continue;
        AddSendGiftItem(player)->SetSentState(std::ranges::count(sent.data, player.playerId, &SentGiftDataModel::to) >
                                              0);
    }
    const size_t friends = Rows<SendGiftItem>().size();
    // With a single friend the bar would do no more than the row's own button.
    if (friends > 1) AddBatchSendGiftItem();
    RefreshHolder(friends == 0);
}

Weak<SendGiftItem> SendGifts::AddSendGiftItem(const FriendDataModel& player) const {
    const auto row = Instantiate<SendGiftItem>(holder);
    row->BindData(player);
    return row;
}

void SendGifts::AddBatchSendGiftItem() const {
    const auto bar = Instantiate<BatchSendGifts>(holder);
    bar->GetNode().SetSiblingIndex(0);
    // Needs the friend rows in place: of three friends with two already sent, one ID is left and
    // the bar is enabled; with none left it says SENT.
    bar->SetSentState(GetListOfPossibleGiftRecipients().empty());
}

std::vector<std::string> SendGifts::GetListOfPossibleGiftRecipients() const {
    std::vector<std::string> recipients;
    for (const auto& row : Rows<SendGiftItem>())
        if (row->IsSendable()) recipients.push_back(row->GetID());
    return recipients;
}

void SendGifts::SetSentStateForAll() const {
    for (const auto& row : Rows<SendGiftItem>())
        row->SetSentState(true);
}

void SendGifts::SendTo(const std::string& recipient, Action onSent) {
    Social::Post(Social::Path("gifts/send/{0}/{1}/{2}/{3}", {Social::OwnId(), recipient, giftType, Timestamp()}), "",
                 OnSendReply({recipient}, std::move(onSent)));
}

// The recipients travel in the body, under receiverIds; the path carries only the sender, the gift
// type and the time.
void SendGifts::SendToAll(const std::vector<std::string>& recipients, Action onSent) {
    Social::Post(Social::Path("gifts/send/all/{0}/{1}/{2}", {Social::OwnId(), giftType, Timestamp()}),
                 JsonText({{"receiverIds", ToJson(recipients)}}), OnSendReply(recipients, std::move(onSent)));
}
