#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// The plaque beside the reels that says how many lines are played.
class LineCountButton : public Component {
public:
    void UpdateSprite(const Sprite& p_sprite) { m_plaque.SetSprite(p_sprite); }
    void UpdateLineCount(int p_lineCount) { m_textMesh.SetText(std::to_string(p_lineCount)); }

private:
    Image m_plaque{this, "m_plaque"};
    Label m_textMesh{this, "m_textMesh"};
};
