/*
 * Defines the remote settings for the piggy bank, the offers to double a reward, cash claims and
 * betting limits. Each function reads its own key and knows nothing of the others: a caller has to
 * check a switch such as BigWinDoublePromptEnable before using the texts beside it, and has to
 * choose between a text and its NoVIP form. Changing one of such a pair remotely leaves the other
 * as it was. PiggyBankDoublePromptFrequency and DesignHomeUnlock have no default here, so callers
 * that pass different ones get different answers while the key is unset.
 */
#pragma once

#include "core/Text.h"
#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// The piggy bank.
REMOTE_SETTING(std::string, PiggyBankDisclaimer,
               "Join the VIP Club to turn off Piggy Bank ads and increase your Piggy Bank bonus multiplier!")
REMOTE_SETTING(std::string, PiggyBankDisclaimerNoShowMetalVIP,
               "Join the VIP Club to turn off Piggy Bank ads during gameplay!")
REMOTE_SETTING(std::string, PiggyBankDisclaimerNoVIP, "Fill up your Piggy Bank during gameplay to unlock coin bonuses!")
REMOTE_SETTING(bool, PiggyBankUseRewarded, true)
REMOTE_SETTING(
    std::string, PiggyBankPromptDidNotWatch,
    "You didn't watch the required ads. Please try again or become a VIP to claim your piggy bank reward adfree!")
REMOTE_SETTING(std::string, PiggyBankPromptDidNotWatchNoVIP, "You didn't watch the required ads. Please try again.")
REMOTE_SETTING(
    std::string, PiggyBankPromptCouldNotWatch,
    "No ads currently available. Please try again later or become a VIP to claim your piggy bank reward adfree!")
REMOTE_SETTING(std::string, PiggyBankPromptCouldNotWatchNoVIP, "No ads currently available. Please try again later.")
REMOTE_SETTING(bool, PiggyBankAutoOpen, true)
REMOTE_SETTING(int, PiggyBankAutoOpenErrorSpinDelay, 25)
REMOTE_SETTING(bool, PiggyBankShowAdClacker, true)
REMOTE_SETTING(std::string, PiggyBankClaimAction, "TAP TO")
REMOTE_SETTING(std::string, PiggyBankClaimText, "CLAIM\nNOW!")

// Offers to double a reward by watching an ad.
REMOTE_SETTING(bool, PiggyBankDoublePromptEnable, true)
REMOTE_SETTING(std::string, PiggyBankDoublePromptTitle, "Piggy Bank")
REMOTE_SETTING(std::string, PiggyBankDoublePromptPromptText, "Would you like to double your piggy bank reward?")
REMOTE_SETTING(std::string, PiggyBankDoublePromptYesText, "Watch Ad")
REMOTE_SETTING(std::string, PiggyBankDoublePromptNoText, "No Thanks")
REMOTE_OVERRIDE(int, PiggyBankDoublePromptFrequency)
REMOTE_SETTING(bool, BigWinDoublePromptEnable, true)
REMOTE_SETTING(std::string, BigWinDoublePromptTitle, "Big Win")
REMOTE_SETTING(std::string, BigWinDoublePromptPromptText, "Would you like to double your big win?")
REMOTE_SETTING(std::string, BigWinDoublePromptYesText, "Watch Ad")
REMOTE_SETTING(std::string, BigWinDoublePromptNoText, "No Thanks")
REMOTE_SETTING(bool, LevelUpDoublePromptEnable, true)
REMOTE_SETTING(std::string, LevelUpDoublePromptTitle, "Level Up Reward")
REMOTE_SETTING(std::string, LevelUpDoublePromptPromptText, "Would you like to double your level up reward?")
REMOTE_SETTING(std::string, LevelUpDoublePromptYesText, "Watch Ad")
REMOTE_SETTING(std::string, LevelUpDoublePromptNoText, "No Thanks")

// Claiming cash.
REMOTE_SETTING(bool, CashClaimDisplayClose, false)
REMOTE_SETTING(bool, CashClaimDisplayVIP, false)
REMOTE_SETTING(bool, CashClaimDisplayGoldenTickets, true)

// -1 hides the home-decoration game.
REMOTE_OVERRIDE(int, DesignHomeUnlock)

/// How many times the balance must cover the starting bet, in the bet context named `threshold`.
inline uint64_t BetThresholds(std::string_view threshold, uint64_t defaultThreshold) {
    // A result of 50 with a starting bet of 200 asks for a balance of 10,000; the caller does that
    // sum. The context's name is lowered for the key, so "HighBet" reads "BetThresholds_highbet".
    // The default's type picks the uint64_t form of Read, and a remote 0 is passed on as it is.
    return Read("BetThresholds_" + Text::ToLower(threshold), defaultThreshold);
}

} // namespace RemoteSettings
