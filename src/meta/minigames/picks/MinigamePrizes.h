#pragma once

#include "engine/Component.h"

/// The prize of one cell of a pick game, as text: a number, or a word that the game reads.
class MinigamePrizes : public Component {
public:
    const std::string& prize() const { return m_Prize; }
    void SetGamePrize(std::string p_Prize) { m_Prize = std::move(p_Prize); }

private:
    std::string m_Prize;
};
