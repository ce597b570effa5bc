#pragma once

#include "platform/Sound.h"

#include <map>
#include <mutex>

/// Adds up the clips that are playing. The device may call `Mix` from a thread of its own.
class SoundMixer : public Sound {
public:
    void Play(Channel channel, const AudioClip& clip, bool looping) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;

    /// Fills the buffer with the next samples.
    void Mix(std::span<int16_t> output);

private:
    struct Voice {
        Channel channel;
        AudioClip clip;
        bool looping;
        size_t position = 0;
    };

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::map<Channel, float> m_volumes{{Channel::Music, 1}, {Channel::Effects, 1}};
};
