/*
 * Plays one music track at a time and overlapping effects through two audio sources, checking the
 * player's switches at each play. Named clips are looked up in a cache and passed on to the
 * overloads that take a clip. A change of music fades to 0, swaps the track and fades back, and
 * all fades share one named tween, one target and one callback. Looping effects are routines, kept
 * by clip name so that they can be stopped.
 */
#include "shell/audio/AudioManager.h"

#include "engine/Tween.h"
#include "platform/Haptics.h"
#include "player/PlayerDataManager.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr const char* fadeName = "music";

// Without player data the switch counts as on, as it does for effects and vibration.
bool IsMusicOn() {
    const auto player = PlayerDataManager::Instance();
    return !player || player->IsMusicEnable();
}

bool AreEffectsOn() {
    const auto player = PlayerDataManager::Instance();
    return !player || player->isSFXEnable();
}

bool ShouldVibrate(const AudioClip& clip) {
    if (clip.Name() != AudioManager::DEFAULT_TAP_SFX && clip.Name() != "bingoDaub") return false;
    const auto player = PlayerDataManager::Instance();
    return !player || player->isVibrateEnable();
}

bool IsPlayable(const AudioClip& clip) {
    if (!clip) DebugUtil::error("Null audio clip tried to be played");
    return static_cast<bool>(clip);
}

} // namespace

void AudioManager::OnStart() {
    // The volumes come first, because the first track starts without a fade, at whatever volume is
    // set.
    m_bgmSource.SetVolume(DEFAULT_BGM_VOLUME);
    m_sfxSource.SetVolume(DEFAULT_SFX_VOLUME);
    PlayDefaultLobbyMusic();
}

void AudioManager::OnDestroy() {
    StopAudio();
    MonoManager::OnDestroy();
}

AudioClip AudioManager::FindClip(const std::string& name) {
    // An unknown name leaves an empty entry, so the next call searches and logs again.
    AudioClip& clip = m_listClips[name];
    if (!clip) clip = AudioClip::Find(name);
    if (!clip) DebugUtil::error("No AudioClip of name \"{0}\" could be been found", name);
    return clip;
}

void AudioManager::PlayMusic(const std::string& p_soundName, bool p_bisLooping, bool p_bshouldInterrupt) {
    if (!IsMusicOn()) return;
    if (const AudioClip clip = FindClip(p_soundName)) PlayMusic(clip, p_bisLooping, p_bshouldInterrupt);
}

void AudioManager::PlayMusic(const AudioClip& p_sound, bool p_bisLooping, bool /*p_bshouldInterrupt*/) {
    if (!IsMusicOn() || !IsPlayable(p_sound)) return;
    // Only true before the first track: the source keeps its clip after a stop, so later music
    // takes the fade.
    if (!m_bgmSource.Clip()) return SwapMusicTrack(p_sound, p_bisLooping);
    TweenBGMVolume(0, [this, p_sound, p_bisLooping] {
        // The player may have switched the music off during the fade.
        if (IsMusicOn()) SwapMusicTrack(p_sound, p_bisLooping);
        // Runs even when the swap was skipped, or the volume would stay at 0.
        TweenBGMVolume(DEFAULT_BGM_VOLUME);
    });
}

void AudioManager::PlayDefaultLobbyMusic() {
    PlayMusic(DEFAULT_LOBBY_BGM, true);
}

void AudioManager::SwapMusicTrack(const AudioClip& p_sound, bool p_bisLooping) {
    m_bgmSource.Play(p_sound, p_bisLooping);
}

// A new fade starts from the current volume and replaces the callback of an unfinished one, which
// then never runs. Two quick calls to `PlayMusic` therefore swap in only the second track.
void AudioManager::TweenBGMVolume(float target, Action p_onFadeComplete) {
    targetVolume = target;
    onFadeComplete = std::move(p_onFadeComplete);
    const auto finish = [this] {
        m_bgmSource.SetVolume(targetVolume);
        // Taken out before it is called, because the callback of `PlayMusic` starts another fade,
        // which assigns this same field.
        Call(Take(onFadeComplete));
    };
    Tween::Stop(GetNode(), fadeName);
    Tween::Value(this, m_bgmSource.Volume(), target,
                 {.time = fadeSeconds, .ease = Ease::InOutCubic, .name = fadeName, .onComplete = finish},
                 [this](float volume) { m_bgmSource.SetVolume(volume); });
}

void AudioManager::PlaySound(const std::string& p_soundName, bool p_bisLooping, float p_delay) {
    if (!AreEffectsOn()) return;
    if (const AudioClip clip = FindClip(p_soundName)) PlaySound(clip, p_bisLooping, p_delay);
}

void AudioManager::PlaySound(const AudioClip& p_sound, bool p_bisLooping, float p_delay) {
    if (!AreEffectsOn() || !IsPlayable(p_sound)) return;
    // Starting a looping clip that is already listed stops the earlier loop, so one name never
    // repeats twice over.
    const RoutineHandle effect = StartRoutine(PlayEffect(p_sound, p_bisLooping, p_delay));
    // Listed before its first play, so that an early stop finds it.
    if (p_bisLooping) std::exchange(currentLoopingSfx[p_sound.Name()], effect).Stop();
}

void AudioManager::PlayDefaultTapSound() {
    if (const auto audio = Instance()) audio->PlaySound(DEFAULT_TAP_SFX);
}

Routine AudioManager::PlayEffect(AudioClip clip, bool looping, float delay) {
    co_await Seconds(delay);
    // The switch is read again on each round, so turning effects off ends a loop. A looping clip
    // of 2 seconds with a delay of 0.5 plays at about 0.5, 2.5 and 4.5 seconds.
    while (AreEffectsOn()) {
        if (ShouldVibrate(clip)) Service<Haptics>().Selection();
        m_sfxSource.PlayOneShot(clip);
        if (!looping) break;
        co_await Seconds(clip.Length());
    }
}

void AudioManager::StopMusic() {
    m_bgmSource.Stop();
}

void AudioManager::StopSoundEffects() {
    for (const auto& [name, effect] : std::exchange(currentLoopingSfx, {}))
        effect.Stop();
    m_sfxSource.Stop();
}

void AudioManager::StopAudio() {
    StopSoundEffects();
    StopMusic();
}

void AudioManager::SoundOn(bool shouldFade) {
    SetAudible(true, shouldFade);
}

void AudioManager::SoundOff(bool shouldFade) {
    SetAudible(false, shouldFade);
}

void AudioManager::SetAudible(bool audible, bool shouldFade) {
    if (shouldFade)
        TweenBGMVolume(audible ? DEFAULT_BGM_VOLUME : 0);
    else
        m_bgmSource.SetMuted(!audible);
    m_sfxSource.SetMuted(!audible);
}
