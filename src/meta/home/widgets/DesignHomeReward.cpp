/*
 * Presents the result of a submitted room in up to two screens and then hands over the coins.
 * `Open` picks the comment, fills the furniture pictures and notes whether a second screen is due.
 * Each tap goes one step on: to the second screen if there is one, otherwise to `Close`.
 */
#include "meta/home/widgets/DesignHomeReward.h"

#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"
#include "shell/popups/RewardOverlay.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

namespace {

// Both thresholds are out of 13 kinds and serve twice, for pieces of the same style and for pieces
// in total.
constexpr int mostOfARoom = 10;
constexpr int halfOfARoom = 7;

// Indexed by style number, so the order must follow `FurnitureType`.
constexpr std::array<const char*, permanentStyleCount> setComments{
    "A fresh, modern look! I love it! Simple, yet elegant! Here's for your troubles!",
    "Nothing like a classy look to make you feel like royalty! Here's a reward! Good day!",
    "Bravo! The Italians always know how to make it work! Bene, grazie! Ciao!",
    "Wow! Look at all these patterns! The ornaments are amazing! Here's your reward! Shokran!",
    "Posh! Trendy! Glamour! You've got a great sense of style! You deserve a big reward!",
};

} // namespace

// The checks run from best to worst and the first match wins, with consistency ahead of quantity.
// A room of 11 pieces with 8 in one style gets the "more consistent" comment, although 11 would
// also pass as almost furnished.
std::string DesignHomeReward::CommentOn(int furnitureCount, int highestSame, FurnitureType style) {
    // Holiday styles have to branch off first: `setComments` has entries only for the five
    // permanent styles, and `at` throws beyond them.
    if (highestSame == furnitureClassCount)
        return IsHoliday(style) ? "Amazing! You've completed this limited-edition set! You deserve something extra!"
                                : setComments.at(static_cast<size_t>(style));
    if (highestSame >= mostOfARoom) return "Looking good! Almost there in terms of consistency too! Keep it up!";
    if (highestSame >= halfOfARoom)
        return "Ohhh, it's looking more consistent! Try collecting more of the same style next time!";
    if (furnitureCount == furnitureClassCount) return "Nice, a fully furnished room! Here's a reward.";
    if (furnitureCount >= mostOfARoom) return "The room's almost completely furnished! Keep up the good work!";
    if (furnitureCount >= halfOfARoom) return "It's starting to look furnished! Try adding more to it next time!";
    return "It's a bit lacking. Try putting more furniture next time!";
}

void DesignHomeReward::Open(uint64_t p_coinsReward,
                            const std::vector<AWSResponseModels::VirtualRewardDataModel>& p_rewards,
                            int p_furnitureCount, int p_highestSame, FurnitureType p_type) {
    m_secondScreen.SetActive(false);
    SetActive(true);
    m_ivraComment.SetText(CommentOn(p_furnitureCount, p_highestSame, p_type));
    designHomeCoinReward = p_coinsReward;
    // Only a holiday style filling all 13 places counts; this brings up the second screen even
    // without furniture rewards.
    eventThemeComplete = p_highestSame == furnitureClassCount && IsHoliday(p_type);
    m_hasSecondScreen = eventThemeComplete || !p_rewards.empty();

    ::SetActive(m_furniture, false);
    // Stops at the shorter list, so rewards beyond the available pictures are not shown.
    for (size_t index = 0; index < std::min(p_rewards.size(), m_furniture.size()); ++index) {
        const auto which = p_rewards[index].Which();
        // A reward that names no piece leaves its own picture hidden; the others do not move up.
        if (!which) continue;
        const Sprite icon = DesignHomeManager::Instance()->GetFurnitureIcon(static_cast<FurnitureType>(which->first),
                                                                            static_cast<FurnitureClass>(which->second));
        m_furniture[index].SetSprite(icon);
        m_furniture[index].SetActive(static_cast<bool>(icon));
    }
}

void DesignHomeReward::OnTapAnywhere() {
    // Reads the flag and clears it in one step, so the first tap opens the second screen and the
    // next one closes.
    if (!std::exchange(m_hasSecondScreen, false)) return Close();
    m_secondScreen.SetActive(true);
    if (!eventThemeComplete)
        m_ivraComment.SetText(
            "In addition, here's some furniture for your next design project, looking forward to next time!");
}

void DesignHomeReward::Close() {
    // Keeps a repeated call from handing over the coins twice.
    if (!IsActive()) return;
    // While the tutorial is running, the reward popup is not opened.
    if (const auto tutorial = DesignHomeTutorialOverlay::Exist(); !tutorial || !tutorial->isOnTutorial)
        RewardOverlay::Instance()->Open({.cur3 = static_cast<int64_t>(designHomeCoinReward)}, "CLAIM", "YOUR REWARD:");
    SetActive(false);
}
