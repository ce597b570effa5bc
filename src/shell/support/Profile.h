#pragma once

#include "shell/support/GameMode.h"
#include "slots/engine/Theme.h"

#include <string>

/// Where the player is and how they last bet. The getters and setters go straight to the preferences.
namespace Profile {

// These two are not kept between launches.
inline Theme CurrentTheme;
inline bool OnFeaturedMachine = false;

GameMode GetGameMode();
void SetGameMode(GameMode p_mode);

/// 1 while the slot being played is a tournament.
int GetOnTournament();
void SetOnTournament(int p_value);

int GetLineCount();
void SetLineCount(int p_lineCount);

int GetStartingBet();
void SetStartingBet(int p_startingBet);

/// The machine's theme number plus 1.
int GetCurrentChapter();
void SetCurrentChapter(int p_chapter);

/// The rung of the bet ladder.
int GetBetIndex();
void SetBetIndex(int p_betIndex);

/// Which bet ladder.
int GetBetCategory();
void SetBetCategory(int p_value);

int GetLastBetIndex();
void SetLastBetIndex(int p_lastBetIndex);

int GetLastLineCount();
void SetLastLineCount(int p_lastLineCount);

int GetLocation();
void SetLocation(int p_location);

int GetVideoPokerType();
void SetPokerType(int p_type);

std::string GetLastLoginTournament1();
void SetLastLoginTournament1(const std::string& p_value);

int GetBundlePromotion();
void SetBundlePromotion(int p_value);

} // namespace Profile
