#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"

/// A room's badge, in the colour of its level. No screen has one now.
class MansionRoomUnique : public Component {
public:
    void Init(int p_level) { m_image.SetColor(m_colors.at(p_level)); }

private:
    Image m_image{this, "m_image"};
    std::vector<Color> m_colors = Field("m_colors");
};
