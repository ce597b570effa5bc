/*
 * Switches the social screen between its three tabs and keeps their rows, toggles and loading sign
 * in step. A toggle's change ends in OnToggle, which clears the tab being left, or marks,
 * activates and rebuilds the one being entered. The loading sign goes on here and is taken off by
 * the page through EndLoading.
 */
#include "social/inbox/InboxOverlay.h"

#include "core/Enum.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "social/friends/SuggestedFriends.h"
#include "social/gifts/SendGifts.h"
#include "social/inbox/InboxItems.h"

InboxOverlay::InboxOverlay() = default;

void InboxOverlay::OnCreate() {
    m_tabs = {{InboxEnum::INBOX_TAB, {{this, "m_inboxTog"}, m_inboxItems}},
              {InboxEnum::SEND_TAB, {{this, "m_sendTog"}, m_sendGifts}},
              {InboxEnum::SUGGESTED_TAB, {{this, "m_suggestedTog"}, m_suggestedFriends}}};
    for (const auto& [name, tab] : m_tabs)
        tab.toggle.OnChange(Guard([this, name](bool isOn) { OnToggle(name, isOn); }));
}

void InboxOverlay::Open() {
    // A screen reopened while it is closing starts at the inbox; otherwise it returns to the last
    // tab.
    const InboxEnum first = IsClosing() ? InboxEnum::INBOX_TAB : currentEnum;
    BaseGameBundleOverlay::Open();
    userFriendsPerm = RemoteSettings::IsFacebookUserFriendsPermEnabled();
    // A toggle that is already on reports no change, so the current tab is loaded by hand.
    if (first == currentEnum)
        OnToggle(first, true);
    else
        m_tabs.at(first).toggle.SetOn(true);
}

void InboxOverlay::Close() {
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    EventManager::Instance()->Record_Player_CloseSocial(EnumName(currentEnum));
}

void InboxOverlay::OnToggle(InboxEnum tab, bool isOn) {
    const Weak<InboxTab> page = m_tabs.at(tab).page;
    if (!isOn) return page->Clear();
    AudioManager::PlayDefaultTapSound();
    // The page has to be active before Rebuild, which loads nothing into an inactive tab.
    CheckEnum(tab);
    page->Rebuild();
}

void InboxOverlay::CheckEnum(InboxEnum p_enum) {
    currentEnum = p_enum;
    m_loading.SetActive(true);
    for (const auto& [name, tab] : m_tabs) {
        tab.page->SetActive(name == p_enum);
        tab.toggle.SetInteractable(name != p_enum);
    }
    EventManager::Instance()->Record_Player_OpenSocial(EnumName(p_enum));
}
