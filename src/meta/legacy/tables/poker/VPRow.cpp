/*
 * Fills a row from its payout data; every bet size shows the same multiplier, such as "9x".
 */
#include "meta/legacy/tables/poker/VPRow.h"

void VPRow::SetData(VPPayoutData p_data) {
    m_data = p_data;
    m_cardCombination.SetText(TitleOf(p_data.cardCombination));
    for (const Label& size : m_betSizes)
        size.SetText(std::to_string(p_data.betMultiplier) + "x");
}
