/*
 * Reads and writes the player's place and bets in the preferences, keeping no copy in memory. Each
 * number has a StoredNumber that pairs its key with its default, and the getters and setters
 * forward to it. The last tournament login is a string and goes to the preferences directly.
 * Values are not range-checked in either direction.
 */
#include "shell/support/Profile.h"

#include "platform/Preferences.h"

namespace {

// Holds only the key and the default, never the value, which is why the instances can be
// constants.
struct StoredNumber {
    const char* key;
    int defaultValue = 0;

    int Get() const { return Preferences::GetInt(key, defaultValue); }
    void Set(int value) const { Preferences::SetInt(key, value); }
};

// Changing the text of a key would abandon the value already saved under it.
constexpr StoredNumber gameMode{"GameMode"};
constexpr StoredNumber onTournament{"Tournament"};
// Until a count has been saved the answer is 1, where numbers without a default of their own give
// 0.
constexpr StoredNumber lineCount{"LineCount", 1};
constexpr StoredNumber startingBet{"StartingBet"};
constexpr StoredNumber currentChapter{"Chapter"};
constexpr StoredNumber betIndex{"BettingIndex"};
constexpr StoredNumber betCategory{"BettingRangeCategory"};
constexpr StoredNumber lastBetIndex{"LastBetIndex"};
// Kept under its own key, so setting the line count leaves the last one as it was.
constexpr StoredNumber lastLineCount{"LastLineCount", 1};
constexpr StoredNumber location{"Location"};
constexpr StoredNumber videoPokerType{"VideoPokerType"};
constexpr StoredNumber bundlePromotion{"Promotion"};
constexpr auto lastLoginTournamentKey = "LastLoginTourney1";

} // namespace

GameMode Profile::GetGameMode() {
    // The cast is unchecked: a saved number outside the enum comes through as it is, so a switch
    // over the mode needs a default case.
    return static_cast<GameMode>(gameMode.Get());
}

void Profile::SetGameMode(GameMode p_mode) {
    // The number is what gets saved, so renumbering GameMode would change the meaning of stored
    // modes.
    gameMode.Set(static_cast<int>(p_mode));
}

int Profile::GetOnTournament() {
    return onTournament.Get();
}

void Profile::SetOnTournament(int p_value) {
    onTournament.Set(p_value);
}

int Profile::GetLineCount() {
    return lineCount.Get();
}

void Profile::SetLineCount(int p_lineCount) {
    lineCount.Set(p_lineCount);
}

int Profile::GetStartingBet() {
    return startingBet.Get();
}

void Profile::SetStartingBet(int p_startingBet) {
    startingBet.Set(p_startingBet);
}

int Profile::GetCurrentChapter() {
    return currentChapter.Get();
}

void Profile::SetCurrentChapter(int p_chapter) {
    currentChapter.Set(p_chapter);
}

int Profile::GetBetIndex() {
    return betIndex.Get();
}

void Profile::SetBetIndex(int p_betIndex) {
    betIndex.Set(p_betIndex);
}

int Profile::GetBetCategory() {
    return betCategory.Get();
}

void Profile::SetBetCategory(int p_value) {
    betCategory.Set(p_value);
}

int Profile::GetLastBetIndex() {
    return lastBetIndex.Get();
}

void Profile::SetLastBetIndex(int p_lastBetIndex) {
    lastBetIndex.Set(p_lastBetIndex);
}

int Profile::GetLastLineCount() {
    return lastLineCount.Get();
}

void Profile::SetLastLineCount(int p_lastLineCount) {
    lastLineCount.Set(p_lastLineCount);
}

int Profile::GetLocation() {
    return location.Get();
}

void Profile::SetLocation(int p_location) {
    location.Set(p_location);
}

int Profile::GetVideoPokerType() {
    return videoPokerType.Get();
}

void Profile::SetPokerType(int p_type) {
    videoPokerType.Set(p_type);
}

int Profile::GetBundlePromotion() {
    return bundlePromotion.Get();
}

void Profile::SetBundlePromotion(int p_value) {
    bundlePromotion.Set(p_value);
}

std::string Profile::GetLastLoginTournament1() {
    return Preferences::GetString(lastLoginTournamentKey);
}

void Profile::SetLastLoginTournament1(const std::string& p_value) {
    Preferences::SetString(lastLoginTournamentKey, p_value);
}
