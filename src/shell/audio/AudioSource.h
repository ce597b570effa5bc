#pragma once

#include "platform/Service.h"
#include "platform/Sound.h"

/// One channel of the loudspeaker, with a volume that survives muting.
class AudioSource {
public:
    explicit AudioSource(Sound::Channel channel) : m_channel(channel) {}

    /// Replaces what is playing.
    void Play(const AudioClip& clip, bool looping) {
        Stop();
        m_clip = clip;
        m_looping = looping;
        Service<Sound>().Play(m_channel, clip, looping);
    }
    void PlayOneShot(const AudioClip& clip) const { Service<Sound>().Play(m_channel, clip, false); }
    void Stop() const { Service<Sound>().Stop(m_channel); }
    /// The last one given to `Play`, even after it has stopped.
    const AudioClip& Clip() const { return m_clip; }
    bool IsLooping() const { return m_looping; }

    float Volume() const { return m_volume; }
    void SetVolume(float volume) {
        m_volume = volume;
        Service<Sound>().SetVolume(m_channel, m_muted ? 0 : m_volume);
    }
    void SetMuted(bool muted) {
        m_muted = muted;
        SetVolume(m_volume);
    }

private:
    Sound::Channel m_channel;
    AudioClip m_clip;
    float m_volume = 1;
    bool m_looping = false;
    bool m_muted = false;
};
