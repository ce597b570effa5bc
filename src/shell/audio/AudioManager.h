#pragma once

#include "shell/audio/AudioSource.h"
#include "shell/bases/MonoManager.h"

#include <map>

/// Music and sound effects, under the player's switches. A named clip is a recipe of assets/sounds/.
class AudioManager : public MonoManager<AudioManager> {
public:
    static constexpr float DEFAULT_BGM_VOLUME = 0.5f;
    static constexpr float DEFAULT_SFX_VOLUME = 1;
    static constexpr const char* DEFAULT_LOBBY_BGM = "bgm_lobby";
    static constexpr const char* DEFAULT_TAP_SFX = "sfx_tap";

    /// Fades the music that is playing out, and this one in. New music always interrupts.
    void PlayMusic(const std::string& p_soundName, bool p_bisLooping = true, bool p_bshouldInterrupt = true);
    void PlayMusic(const AudioClip& p_sound, bool p_bisLooping = true, bool p_bshouldInterrupt = true);
    void PlayDefaultLobbyMusic();
    /// Empty unless the music repeats.
    AudioClip LoopingMusic() const { return m_bgmSource.IsLooping() ? m_bgmSource.Clip() : AudioClip(); }
    /// Without a fade.
    void SwapMusicTrack(const AudioClip& p_sound, bool p_bisLooping);
    void TweenBGMVolume(float target, Action p_onFadeComplete = {});

    /// A looping effect repeats until `StopSoundEffects`.
    void PlaySound(const std::string& p_soundName, bool p_bisLooping = false, float p_delay = 0);
    void PlaySound(const AudioClip& p_sound, bool p_bisLooping = false, float p_delay = 0);
    /// Static, because a popup can be tapped before the loader has made the manager.
    static void PlayDefaultTapSound();

    void StopMusic();
    void StopSoundEffects();
    void StopAudio();

    /// Around outside content, such as an ad. A fade neither mutes nor unmutes the music, so pair like with like.
    void SoundOn(bool shouldFade);
    void SoundOff(bool shouldFade);

private:
    void OnStart() override;
    void OnDestroy() override;

    AudioClip FindClip(const std::string& name);
    void SetAudible(bool audible, bool shouldFade);
    Routine PlayEffect(AudioClip clip, bool looping, float delay);

    /// The named clips that have been played so far.
    std::map<std::string, AudioClip> m_listClips;
    AudioSource m_bgmSource{Sound::Channel::Music};
    AudioSource m_sfxSource{Sound::Channel::Effects};
    float targetVolume = DEFAULT_BGM_VOLUME;
    Action onFadeComplete;
    std::map<std::string, RoutineHandle> currentLoopingSfx;
};
