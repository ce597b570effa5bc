#pragma once

#include "engine/Component.h"

/// The effects that cover a whole reel: a bonus or a scatter has landed, or ("puro") a win is near.
class WheelAnimations : public Component {
public:
    /// Replaces the last machine's effects with those of the loaded one.
    void Init();

    void PlayBonus() { Play(m_bonusHolder); }
    void PlayScatter() { Play(m_scatterHolder); }
    void PlayPuro() { m_puroHolder.SetActive(true); }
    void StopBonus() { Stop(m_bonusHolder); }
    void StopScatter() { Stop(m_scatterHolder); }
    void StopPuro() { m_puroHolder.SetActive(false); }

private:
    void Reset();
    void InstantiateAnimations();
    static void Play(const Node& holder);
    /// The holder stays, so that the particles die out.
    static void Stop(const Node& holder);

    Node m_scatterHolder{this, "m_scatterHolder"};
    Node m_bonusHolder{this, "m_bonusHolder"};
    Node m_puroHolder{this, "m_puroHolder"};
};
