#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// The level, and a bar for the way to the next one.
class ExperienceMeter : public Component {
public:
    void Refresh();

private:
    /// Hiding the header stops the bar wherever it is.
    void OnEnable() override { Refresh(); }
    Routine MoveToAnim();

    Label m_levelText{this, "m_levelText"};
    Image m_experienceBar{this, "m_experienceBar"};
    /// Shown while the bar moves.
    std::vector<Node> m_expObjects = Field("m_expObjects");
    ParticleSystem m_expParticles{this, "m_expParticles"};
};
