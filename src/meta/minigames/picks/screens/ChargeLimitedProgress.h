/*
 * Builds the picks line of a game, showing charges below zero as 0.
 */
#pragma once

#include "core/Format.h"
#include "meta/minigames/picks/games/ChargeLimitedController.h"

inline std::string ChargeLimitedProgress(const ChargeLimitedController& p_game) {
    return Format("PICKS  {0}     x{1}", std::max(p_game.m_Charges, 0), p_game.m_InitialMultilplier);
}
