/*
 * A row keeps its texts and bonus flag from one Init to the next, while its lit state can be
 * switched separately.
 */
#pragma once

#include "engine/Widgets.h"

/// A pay-table row: how many hits, and what they pay.
class PayoutItem : public Component {
public:
    void Init(const std::string& hit, const std::string& payout, bool bonus_play);
    void EnablePayout() const { Show(true); }
    void DisablePayout() const { Show(false); }
    bool isBonusPlay() const { return m_bonusPlay; }
    void Reset();

private:
    // It is const so that the two payout switches can be called on a const row.
    void Show(bool p_active) const;

    std::string m_hit;
    // The text as given, without the "x " that its label adds.
    std::string m_payout;
    bool m_active = false;
    bool m_bonusPlay = false;
    Label m_hitTxt{this, "m_hitTxt"};
    Label m_payoutTxt{this, "m_payoutTxt"};
    Sprite m_activeImg = Field("m_activeImg");
    Sprite m_inactiveImg = Field("m_inactiveImg");
    Sprite m_activeImg2 = Field("m_activeImg2");
    Sprite m_inactiveImg2 = Field("m_inactiveImg2");
    Image m_payoutImage{this, "m_payoutImage"};
    Image m_payoutImage2{this, "m_payoutImage2"};
};
