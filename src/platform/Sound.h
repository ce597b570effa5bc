#pragma once

#include "platform/AudioClip.h"

/// The loudspeaker. Nothing reports the end of a clip: take its length from the clip.
class Sound {
public:
    enum class Channel { Music, Effects };

    virtual ~Sound() = default;

    /// Overlaps whatever the channel is playing.
    virtual void Play(Channel channel, const AudioClip& clip, bool looping) = 0;
    virtual void Stop(Channel channel) = 0;
    /// From 0 to 1, also for what is already playing.
    virtual void SetVolume(Channel channel, float volume) = 0;
};
