#pragma once

#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// Tournament cards and entry.
REMOTE_SETTING(std::string, TournamentItemDisclaimer,
               "No purchase necessary to play! Join the VIP Club to skip all tournament ads.{0}")
REMOTE_SETTING(std::string, TournamentItemDisclaimerNoVIP, "No purchase necessary to play!{0}")
REMOTE_OVERRIDE(int, RotatingPayoutsInterval)
REMOTE_SETTING(std::string, TournamentBuyInCheckPromptText, "This tournament requires {0} to enter.")
REMOTE_SETTING(std::string, TournamentEntryPromptText, "Do you want to enter this tournament for {0}?{1}")
REMOTE_SETTING(std::string, TournamentEntryAdEnterButtonText, "Enter")
REMOTE_SETTING(std::string, TournamentPromptDidNotWatch,
               "You didn't watch the required ads. Please try again or become a VIP to play adfree!")
REMOTE_SETTING(std::string, TournamentPromptDidNotWatchNoVIP, "You didn't watch the required ads. Please try again.")
REMOTE_SETTING(std::string, TournamentPromptCouldNotWatch,
               "No ads currently available. Please try again later or become a VIP to play at any time!")
REMOTE_SETTING(std::string, TournamentPromptCouldNotWatchNoVIP, "No ads currently available. Please try again later.")
REMOTE_OVERRIDE(int, TournamentPromptAdThreshold)
REMOTE_SETTING(bool, TournamentUsePromptConversion, false)
REMOTE_SETTING(std::string, TournamentHistoryNoPrizeText, "")
REMOTE_SETTING(bool, TournamentShouldDisplayPrizePool, true)
REMOTE_SETTING(std::string, TournamentPrizePoolText, "PRIZE POOL")
REMOTE_SETTING(int, TournamentActiveishHours, 6)
REMOTE_SETTING(int, TournamentNumberOfRotatingPrizes, 3)

// Type banners: one shows when its switch is on and its text is not empty.
REMOTE_SETTING(std::string, TournamentVIPExtenderText, "")
REMOTE_SETTING(bool, TournamentVIPExtenderEnabled, true)
REMOTE_SETTING(std::string, TournamentExtenderText, "")
REMOTE_SETTING(bool, TournamentExtenderEnabled, true)
REMOTE_SETTING(std::string, TournamentInvitationalText, "")
REMOTE_SETTING(bool, TournamentInvitationalEnabled, true)
REMOTE_SETTING(std::string, TournamentProgressiveText, "")
REMOTE_SETTING(bool, TournamentProgressiveEnabled, true)
REMOTE_SETTING(std::string, TournamentReloaderText, "")
REMOTE_SETTING(bool, TournamentReloaderEnabled, true)

// Bingo.
REMOTE_SETTING(std::string, BingoItemDisclaimer,
               "No purchase necessary to play! Play up to 4 cards. Join the VIP Club to skip ads between rounds.")
REMOTE_SETTING(std::string, BingoItemDisclaimerNoVIP, "No purchase necessary to play! Play up to 4 cards.")
REMOTE_SETTING(bool, ShouldDisplayGoldenTicketSidebet, true)
REMOTE_SETTING(bool, UseXPToast, false)
REMOTE_SETTING(bool, UsePromptConvert, false)
REMOTE_SETTING(int, BingoActiveishHours, 6)
REMOTE_SETTING(bool, VIPGivesAutoDaub, true)
REMOTE_SETTING(std::string, BingoPromptDidNotWatch,
               "You didn't watch the required ads. Please try again or become a VIP to play more cards adfree!")
REMOTE_SETTING(std::string, BingoPromptDidNotWatchNoVIP, "You didn't watch the required ads. Please try again.")
REMOTE_SETTING(std::string, BingoPromptCouldNotWatch,
               "No ads currently available. Please try again later or become a VIP to play more cards adfree!")
REMOTE_SETTING(std::string, BingoPromptCouldNotWatchNoVIP, "No ads currently available. Please try again later.")
REMOTE_OVERRIDE(int, BingoWinnerDisplayLimit)
REMOTE_SETTING(std::string, BingoGoldenTicketRequiredShopGTEnabled,
               "Golden Ticket required to enter. Win them during gameplay, or buy them in the Shop!")
REMOTE_SETTING(std::string, BingoGoldenTicketRequiredShopGTDisabled,
               "Golden Ticket required to enter. Earn them during gameplay!")
REMOTE_SETTING(bool, BingoTypeBannerEnabled, true)

} // namespace RemoteSettings
