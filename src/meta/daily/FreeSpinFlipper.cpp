/*
 * Ticks once in each update that finds the wheel's angle, rounded to whole segments, changed since
 * the last.
 */
#include "meta/daily/FreeSpinFlipper.h"

#include "shell/audio/AudioManager.h"

void FreeSpinFlipper::OnUpdate() {
    const long peg = std::lround(wheel.Rotation() / segmentDegrees);
    if (peg == m_prevCollision) return;
    motion.SetInteger("direction", peg > m_prevCollision ? 1 : -1);
    motion.Play("Tick");
    AudioManager::Instance()->PlaySound("spinwheelflipper");
    m_prevCollision = peg;
}
