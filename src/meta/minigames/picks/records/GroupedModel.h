/*
 * Describes a plate by its icon type and whether it starts open.
 */
#pragma once

#include "engine/Sprite.h"

enum class GroupedIconType { FIRST_ICON, SECOND_ICON, THIRD_ICON, FOURTH_ICON, SPECIAL_ICON };

/// What one plate of the grouped game hides.
struct GroupedModel {
    GroupedModel(GroupedIconType p_model, bool p_isOpen) : isOpen(p_isOpen), model(p_model) {}
    // The constructor for a plate with its own back sprite; the other leaves it default.
    GroupedModel(GroupedIconType p_model, Sprite p_back, bool p_isOpen)
        : back(std::move(p_back)), isOpen(p_isOpen), model(p_model) {}

    Sprite back;
    bool isOpen = false;
    GroupedIconType model = GroupedIconType::FIRST_ICON;
};
