/*
 * Ties a button in the room to one kind of furniture, which it reads from its own node.
 */
#pragma once

#include "core/Enum.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "meta/home/Furniture.h"

/// Marks an empty place in the room.
class DesignHomeNodeButton : public Component {
public:
    void OnTapNodeButton();
    void UpdateMode(bool p_isActive) { GetNode().Set("selected", p_isActive); }

    // Fixed for the button's lifetime. Text that names no kind gives `Carpet`.
    const FurnitureClass m_nodeClass =
        ParseEnum<FurnitureClass>(GetNode().Get<std::string>("m_nodeClass")).value_or(FurnitureClass::Carpet);

private:
    Button button{this, "button", &DesignHomeNodeButton::OnTapNodeButton};
};
