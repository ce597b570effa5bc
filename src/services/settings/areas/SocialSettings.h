/*
 * Declares the remote texts and numbers for news, invites, friends and tutorials, plus functions
 * for settings whose key is put together at run time. Entries of REMOTE_SETTING carry a default
 * value, while those of REMOTE_OVERRIDE give only a type and a name. Some texts hold a {0}
 * placeholder, as in the invite address and the friend messages, so a replacement wording needs
 * the same mark where the value belongs.
 */
#pragma once

#include "platform/Configuration.h"
#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// News, invites and friends.
REMOTE_SETTING(std::string, NewsFeedItemFrom, "Brivana Casino")
REMOTE_SETTING(std::string, InviteItemMessage, "Invite your friends to join and receive extra bonuses!")
REMOTE_SETTING(std::string, InviteButtonText, "SEND INVITE")
REMOTE_SETTING(std::string, InviteDefaultMessage,
               "Join me on Brivana Casino where you can win up to $10,000 in real cash prizes! It's awesome!")
REMOTE_SETTING(std::string, InviteDefaultEmailSubject, "Join me on Brivana Casino!")
REMOTE_SETTING(std::string, InviteDefaultImagePath, "image/shop/invite.jpg")
REMOTE_SETTING(std::string, FriendInviteURL, Configuration::GetText("invites.shareUrl") + "/invite/{0}")
REMOTE_SETTING(std::string, SendInviteSuccess, "Thank you for inviting your friend to join Brivana Casino!")
REMOTE_SETTING(std::string, SendInviteCanceled, "Invite not sent! Please try again.")
REMOTE_SETTING(std::string, FriendGuestName, "GUEST")
REMOTE_SETTING(std::string, AddFriendAlreadyExists, "You're already friends with {0}")
REMOTE_SETTING(std::string, AddFriendSuccess, "{0} was successfully added as a friend.")

// Tutorials.
REMOTE_OVERRIDE(std::string, RegisterFTUEToastTitle)
REMOTE_OVERRIDE(std::string, RegisterFTUEToastMessage)
REMOTE_OVERRIDE(std::string, RegisterFTUELoginRewardText)
REMOTE_OVERRIDE(std::string, RegisterGuestPopupTitle)
REMOTE_OVERRIDE(std::string, RegisterGuestPopupMessage)
REMOTE_OVERRIDE(std::string, RegisterGuestPopupOKText)
REMOTE_OVERRIDE(std::string, RegisterGuestPopupCloseText)
REMOTE_OVERRIDE(int, SlotsFTUETutorialChapter)
REMOTE_OVERRIDE(int, SlotsFTUEStartingBet)

// Whole screens, reworded text by text, with one wording for when cash prizes are shown and one for when not.
std::string GameText(std::string_view screen, bool shouldDisplayCash, std::string defaultText,
                     std::string_view placement = {});
// Section keeps its letter case in the key, while placement is lowercased.
std::string FTUEScreenText(std::string_view section, int screenIndex, bool shouldDisplayCash, std::string defaultText,
                           std::string_view placement = {});
// Section is lowercased, so Slots and slots share a switch, which is on by default.
bool HowToWinBulletEnabled(std::string_view section, int bulletReference);
// Does not look at HowToWinBulletEnabled, so a caller that hides bullets must ask that too.
std::string HowToWinBulletText(std::string_view section, int bulletReference, bool shouldDisplayCash,
                               std::string defaultValue);

} // namespace RemoteSettings
