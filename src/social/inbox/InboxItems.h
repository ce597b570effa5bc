#pragma once

#include "social/inbox/InboxTab.h"

class BatchReceiveGifts;
class InboxItem;
struct InboxDataModel;
struct ReceivedGiftDataModel;

/// The inbox tab: gifts, new friends, prizes and messages, newest first, under a bar that claims every gift.
class InboxItems : public InboxTab {
public:
    /// The rows whose gift is still to be claimed.
    const std::vector<Weak<InboxItem>>& UnclaimedGifts() const { return m_giftInboxItems; }
    void GiftAccepted(Weak<InboxItem> row);

    // Pictures that several rows share are queued, and then fetched once each.
    void AddAvatarListId(const std::string& id, const Image& image) { QueueAvatar({id, ""}, image); }
    void AddAvatarListUrl(const std::string& url, const Image& image) { QueueAvatar({"", url}, image); }
    void StartAvatarRequests();

private:
    struct AvatarListItem {
        std::string id;
        std::string url;
        auto operator<=>(const AvatarListItem&) const = default;
    };

    Routine Load() override;
    void AddRows(const std::vector<ReceivedGiftDataModel>& gifts, const std::vector<InboxDataModel>& records,
                 bool showsCash);
    Weak<InboxItem> AddInboxItem(const auto& source);
    void SortRows() const;

    void QueueAvatar(const AvatarListItem& avatar, const Image& image) { avatarRequests[avatar].push_back(image); }
    static Routine FetchAvatar(AvatarListItem avatar, std::vector<Image> images);

    std::vector<Weak<InboxItem>> m_giftInboxItems;
    Weak<BatchReceiveGifts> m_batchReceiveGifts;
    std::map<AvatarListItem, std::vector<Image>> avatarRequests;
};
