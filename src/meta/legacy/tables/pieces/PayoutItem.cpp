/*
 * Fills a pay-table row and switches its two pictures between their lit and unlit sprites.
 */
#include "meta/legacy/tables/pieces/PayoutItem.h"

void PayoutItem::Init(const std::string& hit, const std::string& payout, bool bonus_play) {
    m_hit = hit;
    m_payout = payout;
    m_bonusPlay = bonus_play;
    m_hitTxt.SetText(hit);
    // "5" reads "x 5", while the bonus text stands alone.
    m_payoutTxt.SetText(payout == "BONUS PLAY" ? payout : "x " + payout);
    Show(true);
}

void PayoutItem::Reset() {
    Init("", "", false);
    // This has to come last, because Init lights the row.
    Show(false);
}

void PayoutItem::Show(bool p_active) const {
    const_cast<PayoutItem*>(this)->m_active = p_active;
    m_payoutImage.SetSprite(p_active ? m_activeImg : m_inactiveImg);
    m_payoutImage2.SetSprite(p_active ? m_activeImg2 : m_inactiveImg2);
}
