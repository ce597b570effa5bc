/*
 * Splits a score into three digit sprites, then sets the animator's score state.
 */
#include "meta/minigames/picks/cells/TypeCItem.h"

#include <algorithm>

void TypeCItem::OnTapScore(int p_score, const std::vector<Sprite>& p_numberStripe) const {
    const int score = std::clamp(p_score, 0, 999);
    const auto digit = [&](int value) {
        return static_cast<size_t>(value) < p_numberStripe.size() ? p_numberStripe[static_cast<size_t>(value)]
                                                                  : Sprite();
    };
    // For 305 the digits are 3, 0 and 5, and the middle zero stays visible; for 7 both higher
    // places are hidden.
    m_hundredsImage.SetSprite(digit(score / 100));
    m_hundredsImage.SetActive(score >= 100);
    m_tensImage.SetSprite(digit(score % 100 / 10));
    m_tensImage.SetActive(score >= 10);
    m_onesImage.SetSprite(digit(score % 10));
    m_animator.SetBool("score", true);
}
