#pragma once

#include "engine/widgets/ParticleSystem.h"

/// Plays and stops several particle systems as one.
class EffectController : public Component {
public:
    void Play() { std::ranges::for_each(m_particleSystem, &ParticleSystem::Play); }
    void Stop() { std::ranges::for_each(m_particleSystem, &ParticleSystem::Stop); }

private:
    std::vector<ParticleSystem> m_particleSystem = Field("m_particleSystem");
};
