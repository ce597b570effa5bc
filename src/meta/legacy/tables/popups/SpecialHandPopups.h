#pragma once

#include "meta/legacy/tables/popups/SpecialHandPopup.h"

// Video-poker hands.
SPECIAL_HAND(AcesWithTwoToFourOverlay, "FOUR ACES W/ 2-4", "AS AH AD AC 2S")
SPECIAL_HAND(FiveOfAKindOverlay, "FIVE OF A KIND", "9S 9H 9D 9C 2H")
SPECIAL_HAND(FourAcesOverlay, "FOUR ACES", "AS AH AD AC KD")
SPECIAL_HAND(FourDeucesOverlay, "FOUR DEUCES", "2S 2H 2D 2C 7H")
SPECIAL_HAND(FourFiveKingsOverlay, "FOUR FIVE-KINGS", "8S 8H 8D 8C 3C")
SPECIAL_HAND(FourOfAKindOverlay, "FOUR OF A KIND", "QS QH QD QC 4H")
SPECIAL_HAND(FourTwoToFourAcesOverlay, "FOUR 2, 3 OR 4 W/ A", "3S 3H 3D 3C AS")
SPECIAL_HAND(FourTwoToFoursOverlay, "FOUR 2S, 3S, 4S", "4S 4H 4D 4C 9C")
SPECIAL_HAND(RoyalFlushOverlay, "ROYAL FLUSH", "10H JH QH KH AH")
SPECIAL_HAND(StraightFlushOverlay, "STRAIGHT FLUSH", "5C 6C 7C 8C 9C")
SPECIAL_HAND(StraightOverlay, "STRAIGHT", "6D 7S 8H 9C 10D")
SPECIAL_HAND(WildRoyalOverlay, "WILD ROYAL FLUSH", "10S JS 2H KS AS")

// Craps rolls.
SPECIAL_HAND(CrapsOverlay, "CRAPS!", "", "12")
SPECIAL_HAND(ElevenOverlay, "YO-ELEVEN!", "", "56")
SPECIAL_HAND(HardEightOverlay, "HARD EIGHT!", "", "44")
SPECIAL_HAND(HardFourOverlay, "HARD FOUR!", "", "22")
SPECIAL_HAND(HardSixOverlay, "HARD SIX!", "", "33")
SPECIAL_HAND(HardTenOverlay, "HARD TEN!", "", "55")
SPECIAL_HAND(NaturalOverlay, "NATURAL!", "", "34")
SPECIAL_HAND(SevenOverlay, "SEVEN!", "", "25")
SPECIAL_HAND(SnakeEyesOverlay, "SNAKE EYES!", "", "11")
SPECIAL_HAND(ThreeOverlay, "THREE!", "", "21")
SPECIAL_HAND(TwelveOverlay, "TWELVE!", "", "66")

// Ball-count payouts.
SPECIAL_HAND(ThreeBallPayoutOverlay, "3 BALL PAYOUT!", "", "", 3)
SPECIAL_HAND(FourBallPayoutOverlay, "4 BALL PAYOUT!", "", "", 4)
SPECIAL_HAND(FiveBallPayoutOverlay, "5 BALL PAYOUT!", "", "", 5)
SPECIAL_HAND(SixBallPayoutOverlay, "6 BALL PAYOUT!", "", "", 6)
SPECIAL_HAND(SevenBallPayoutOverlay, "7 BALL PAYOUT!", "", "", 7)
SPECIAL_HAND(EightBallPayoutOverlay, "8 BALL PAYOUT!", "", "", 8)
SPECIAL_HAND(NineBallPayoutOverlay, "9 BALL PAYOUT!", "", "", 9)
SPECIAL_HAND(TenBallPayoutOverlay, "10 BALL PAYOUT!", "", "", 10)

// The others.
SPECIAL_HAND(NaturalBlackjackOverlay, "BLACKJACK!", "AS KH")
SPECIAL_HAND(FreeGameOverlay, "FREE GAME!", "", "", 0, "icons/gift")
SPECIAL_HAND(SplitOverlay, "SPLIT!", "8S 8H")
SPECIAL_HAND(StreetOverlay, "STREET!", "", "", 0, "tables/roulette")
