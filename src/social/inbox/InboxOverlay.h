#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

class InboxItems;
class InboxTab;
class SendGifts;
class SuggestedFriends;

/// The names are reported to analytics.
enum class InboxEnum { INBOX_TAB, SEND_TAB, SUGGESTED_TAB };

/// The social screen: the inbox, gifts to send, and friends to make. Only the current tab is active and has rows.
class InboxOverlay : public BaseGameBundleOverlay<InboxOverlay> {
public:
    InboxOverlay();

    void Open() override;
    void Close() override;
    void EndLoading() { m_loading.SetActive(false); }

    Weak<InboxItems> m_inboxItems = Field("m_inboxItems");
    Weak<SendGifts> m_sendGifts = Field("m_sendGifts");
    Weak<SuggestedFriends> m_suggestedFriends = Field("m_suggestedFriends");
    bool userFriendsPerm = true;

private:
    struct Tab {
        Toggle toggle;
        Weak<InboxTab> page;
    };

    bool OpensWhileClosing() const override { return true; }
    void OnCreate() override;
    void OnToggle(InboxEnum tab, bool isOn);
    void CheckEnum(InboxEnum p_enum);

    Node m_loading{this, "m_loading"};
    Button closeButton{this, "closeButton", &InboxOverlay::Close};
    std::map<InboxEnum, Tab> m_tabs;
    InboxEnum currentEnum = InboxEnum::INBOX_TAB;
};
