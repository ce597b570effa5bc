/*
 * Fills one leaderboard row, fetching its picture by routine and choosing a medal by rank.
 */
#include "social/legacy/LeaderboardItem.h"

#include "core/Text.h"
#include "shell/assets/SpriteStorage.h"

void LeaderboardItem::Init(int p_rank, const std::string& p_url, const std::string& p_name,
                           const std::string& p_value) {
    m_rankText.SetText(std::to_string(p_rank) + ".");
    StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(p_url, [this](const Sprite& picture) {
        if (picture) m_avatarImage.SetSprite(picture);
    }));
    m_nameText.SetPlainText(Text::ToUpper(p_name));
    m_valueText.SetText(p_value);

    const Sprite medals[] = {m_goldSprite, m_silverSprite, m_bronzeSprite};
    // Rank 1 takes medals[0], the gold, and rank 3 takes medals[2]; from rank 4 on the background
    // is hidden.
    m_backgroundImage.SetActive(p_rank >= 1 && p_rank <= 3);
    if (p_rank >= 1 && p_rank <= 3) m_backgroundImage.SetSprite(medals[p_rank - 1]);
}
