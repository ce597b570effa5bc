/*
 * Builds the inbox from three sources: gifts and records from the backend, and friends already
 * held by InboxDataManager. Load starts both requests, waits for both, adds the rows, sorts them
 * by date and puts the batch bar on top. m_giftInboxItems holds the gift rows not yet claimed and
 * its size is the number the bar shows, so a claimed row must go through GiftAccepted to keep the
 * two in step.
 */
#include "social/inbox/InboxItems.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"
#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/inbox/BatchReceiveGifts.h"
#include "social/inbox/InboxItem.h"

namespace {

// On failure arrived is still called, with an empty Response, because Load waits for it and would
// otherwise not go on.
template <class Response>
Routine FetchList(std::string path, std::string query, std::string failure, Pending<Response> arrived) {
    return AWSController::Instance()->SignedGetAsync(path, query, [=](const Json& reply) {
        const bool succeeded = AWSResponseModels::Succeeded(reply);
        if (!succeeded) PromptOverlay::Instance()->Open("Error", failure);
        arrived(succeeded ? FromJson<Response>(reply) : Response());
    });
}

} // namespace

Routine InboxItems::Load() {
    m_giftInboxItems.clear();
    avatarRequests.clear();
    const bool showsCash = RemoteSettings::ShouldDisplayCash();
    Pending<AWSResponseModels::ReceivedGiftsResponseModel> giftsReply;
    Pending<AWSResponseModels::InboxResponseModel> inboxReply;
    StartRoutine(FetchList(FormatPath("gifts/list/{0}", Social::OwnId()), "type=received&days=30",
                           "There was an error retrieving your gifts.", giftsReply));
    StartRoutine(FetchList(FormatPath("inbox/{0}", Social::OwnId()), "days=30",
                           "There was an error retrieving your inbox.", inboxReply));
    // Both requests are already running, so replies after 2 and 3 seconds cost about 3 seconds,
    // not 5.
    const auto gifts = co_await giftsReply;
    const auto records = co_await inboxReply;

    AddRows(gifts.data, records.data, showsCash);
    SortRows();
    m_batchReceiveGifts = Instantiate<BatchReceiveGifts>(holder);
    // Must follow SortRows, which numbers the rows from 0 and would otherwise take the bar's
    // place.
    m_batchReceiveGifts->GetNode().SetSiblingIndex(0);
    m_batchReceiveGifts->UpdateGiftList(m_giftInboxItems.size());
    StartAvatarRequests();
    // Looks at InboxItem rows only, so the bar does not make an empty inbox seem filled.
    RefreshHolder(Rows<InboxItem>().empty());
}

Weak<InboxItem> InboxItems::AddInboxItem(const auto& source) {
    const auto row = Instantiate<InboxItem>(holder);
    row->BindData(source);
    return row;
}

void InboxItems::AddRows(const std::vector<ReceivedGiftDataModel>& gifts, const std::vector<InboxDataModel>& records,
                         bool showsCash) {
    for (const ReceivedGiftDataModel& gift : gifts) {
        if (!InboxRules::IsListed(gift, Clock::UtcNow())) continue;
        const auto row = AddInboxItem(gift);
        if (gift.claimStatus != "claimed") m_giftInboxItems.push_back(row);
        Tarvel::Log("InboxItems| GetInboxItemsSync -- gift: " + ToJsonText(gift), "INFO", "NONE");
    }
    // Friends without a known date get no row, since the row shows the date and is sorted by it.
    for (const FriendDataModel& player : InboxDataManager::Instance()->Friends())
        if (player.created && player.playerId != Social::OwnId()) AddInboxItem(player);
    for (const InboxDataModel& record : records)
        if (InboxRules::IsListed(record, showsCash)) AddInboxItem(record);
}

void InboxItems::SortRows() const {
    auto rows = Rows<InboxItem>();
    // Newest first: dates 100, 300 and 200 get places 2, 0 and 1, and equal dates keep their
    // order.
    std::ranges::stable_sort(rows, std::greater(), [](const Weak<InboxItem>& row) { return row->OrderDate(); });
    for (int place = 0; const auto& row : rows)
        row->GetNode().SetSiblingIndex(place++);
}

void InboxItems::GiftAccepted(Weak<InboxItem> row) {
    if (!row) return;
    row->UpdateButtonState(RowStatus::GIFT_CLAIMED);
    // A second call for the same row erases nothing, so the count stays right.
    std::erase(m_giftInboxItems, row);
    m_batchReceiveGifts->UpdateGiftList(m_giftInboxItems.size());
}

void InboxItems::StartAvatarRequests() {
    // The exchange empties the member before the first routine starts, while the loop keeps the
    // old requests alive until it ends.
    for (const auto& [avatar, images] : std::exchange(avatarRequests, {}))
        StartRoutine(FetchAvatar(avatar, images));
}

// Both parameters are copies, as the lambdas refer to them while the routine waits and the
// caller's requests are gone by then.
Routine InboxItems::FetchAvatar(AvatarListItem avatar, std::vector<Image> images) {
    if (const auto path = Social::Path("player/{0}", {avatar.id}); path && avatar.url.empty())
        co_await AWSController::Instance()->SignedGetAsync(*path, "category=avatar", [&avatar](const Json& reply) {
            if (AWSResponseModels::Succeeded(reply)) ReadJson(Member(reply, "avatar"), avatar.url);
        });
    if (avatar.url.empty()) co_return;
    // One download serves every image in the list; a failed one leaves them as they are.
    co_await SpriteStorage::Instance()->GetSpriteRoutine(avatar.url, [&images](const Sprite& picture) {
        for (const Image& image : images)
            if (picture) image.SetSprite(picture);
    });
}
