#pragma once

#include "platform/Sound.h"
#include "platform/standins/StandIn.h"

#include <map>

/// Silent. It records what would have been heard.
class SoundStandIn : public Sound, public StandIn {
public:
    SoundStandIn() : StandIn("sound") {}

    void Play(Channel channel, const AudioClip& clip, bool looping) override;
    void Stop(Channel channel) override;
    /// Not recorded: a fade would flood the record.
    void SetVolume(Channel channel, float volume) override { m_volumes[channel] = volume; }

    float Volume(Channel channel) const { return m_volumes.at(channel); }
    /// The names of the latest clips that were started, oldest first.
    static std::vector<std::string> Played(Channel channel = Channel::Effects);

private:
    std::map<Channel, float> m_volumes{{Channel::Music, 1}, {Channel::Effects, 1}};
};
