/*
 * Turns amounts, player ids and reward texts into what the player reads. Amounts are grouped with
 * commas and then handed to ShortAmount. EmojifyText goes through rewardWords by recursion in
 * WithPictures, one table entry per level.
 */
#include "shell/support/Tools.h"

#include "core/Format.h"
#include "core/Text.h"
#include "shell/support/ShortAmount.h"

#include <span>

namespace {

constexpr size_t guestNameDigits = 7;

struct RewardWord {
    std::string_view phrase;
    std::string_view picture;
    // Put back behind the picture, since splitting removes the phrase: "$5" becomes the cash
    // picture followed by "$5".
    std::string_view keptAfter = {};
};

// The order matters: a phrase comes before any shorter one that it contains.
constexpr RewardWord rewardWords[] = {
    {"S Card", "SCard"},
    {"P Card", "PCard"},
    {"Moneyball", "Moneyball"},
    {"$", "Cash", "$"},
    {"Entries", "Entries"},
    {" Coins", "Coins"},
    {" coins", "Coins"},
    {" Coin", "Coin"},
    {" coin", "Coin"},
    {"Token", "Token"},
    {"Gift", "Gift"},
    {"VIP Gold", "VIPGold"},
    {"VIP Silver", "VIPSilver"},
    {"VIP Bronze", "VIPBronze"},
    {"VIP Base", "VIPBase"},
    {"Furniture", "Furniture"},
    {"Collection", "Collection"},
    {"Free Spin", "FreeSpin"},
    {"2X Diamonds", "BoosterDiamond"},
    {"Diamond", "Diamond"},
    {"2X XP", "BoosterXP"},
    {"2X Drops", "BoosterDrop"},
    {"Gold Briefcase", "BriefcaseGold"},
    {"Silver Briefcase", "BriefcaseSilver"},
    {"Bronze Briefcase", "BriefcaseBronze"},
};

/// Later words see only the text between the pictures, so they never match inside a tag.
std::string WithPictures(std::string_view text, std::span<const RewardWord> words) {
    // Ends the recursion; each level drops one word, so the depth is bounded by the length of the
    // table.
    if (words.empty() || text.empty()) return std::string(text);
    const RewardWord& word = words.front();
    // For "5 Coins" the phrase " Coins" gives the pieces "5" and an empty one, and the join below
    // puts the picture between them.
    auto pieces = Text::Split(text, word.phrase);
    for (std::string& piece : pieces)
        piece = WithPictures(piece, words.subspan(1));
    // A single piece means that the phrase did not occur, so there is nothing to join.
    if (pieces.size() == 1) return std::move(pieces.front());
    return Text::Join(pieces, Format(R"(<sprite name="{0}">{1})", word.picture, word.keptAfter));
}

} // namespace

std::string Tools::ConvertChips(uint64_t chips, bool displaySingleDigit) {
    return ShortAmount(Grouped(chips), displaySingleDigit ? 1 : 2);
}

std::string Tools::NumberFormatMillions(uint64_t chips) {
    // The null stands for one comma, so 950000 comes back as "950,000".
    return ShortAmount(Grouped(chips), 1, {nullptr, " MILLION", " BILLION", " TRILLION"});
}

std::string Tools::GetGuestNameFromPlayerID(std::string_view playerId) {
    std::string digits(playerId);
    // Only hyphens and lower-case letters are dropped: "1a2b-3c4" leaves "1234".
    std::erase_if(digits, [](char character) { return character == '-' || (character >= 'a' && character <= 'f'); });
    return Format("Guest-{0}", Text::TruncateUtf16(digits, guestNameDigits));
}

std::string Tools::EmojifyText(std::string_view inputText) {
    return WithPictures(inputText, rewardWords);
}

std::string Tools::RemoveSubstring(std::string_view p_mainStr, std::string_view p_subStr) {
    // Trimming comes last, so that a space bared by the removal goes too: "Coins 50" without
    // "Coins" is "50".
    return Text::Trim(Text::Replace(p_mainStr, p_subStr, ""));
}
