#pragma once

#include "shell/bases/MonoManager.h"

// TODO(audio): the rest of the class.
class AudioManager : public MonoManager<AudioManager> {
public:
    void PlayMusic(const std::string& /*p_soundName*/, bool /*p_bisLooping*/ = true,
                   bool /*p_bshouldInterrupt*/ = true) {}
    void PlayDefaultLobbyMusic() {}
    void PlaySound(const std::string& /*p_soundName*/, bool /*p_bisLooping*/ = false, float /*p_delay*/ = 0) {}
    /// Static, because a popup can be tapped before the loader has made the manager.
    static void PlayDefaultTapSound() {}
    void StopSoundEffects() {}
    void SoundOn(bool /*shouldFade*/) {}
    void SoundOff(bool /*shouldFade*/) {}
};
