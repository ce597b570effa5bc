/*
 * Keeps a list of playing voices and adds them up, sample by sample, into the buffer that the
 * device wants filled. One mutex guards the voices and the volumes, so a change waits until a
 * running mix has ended.
 */
#include "platform/desktop/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace {

/// Also bounds the list while no device takes samples.
constexpr size_t mostVoices = 24;

/// Leaves ordinary levels alone, and bends a pile of loud clips towards full scale instead of cutting it off.
int16_t Limit(float sample) {
    constexpr float knee = 24000, headroom = INT16_MAX - knee;
    const float excess = std::abs(sample) - knee;
    // The curve nears full scale without passing it. A sum of 32767 is 8767 over the knee, which
    // is the whole headroom, and comes out near 30677.
    if (excess > 0) sample = std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    return static_cast<int16_t>(sample);
}

} // namespace

void SoundMixer::Play(Channel channel, const AudioClip& clip, bool looping) {
    const std::scoped_lock lock(m_mutex);
    // At the limit a new effect is dropped, while music is still let in.
    if (clip && (channel == Channel::Music || m_voices.size() < mostVoices))
        m_voices.push_back({channel, clip, looping});
}

void SoundMixer::Stop(Channel channel) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_voices, [channel](const Voice& voice) { return voice.channel == channel; });
}

void SoundMixer::SetVolume(Channel channel, float volume) {
    const std::scoped_lock lock(m_mutex);
    m_volumes[channel] = volume;
}

void SoundMixer::Mix(std::span<int16_t> output) {
    const std::scoped_lock lock(m_mutex);
    std::vector<float> sum(output.size());
    for (Voice& voice : m_voices) {
        const auto samples = voice.clip.Samples();
        const float volume = m_volumes[voice.channel];
        for (size_t index = 0; index < sum.size() && voice.position < samples.size(); ++index) {
            sum[index] += volume * static_cast<float>(samples[voice.position]);
            // A looping voice wraps within the buffer, so it repeats without a gap and never rests
            // at its end, which marks a finished voice below.
            if (++voice.position == samples.size() && voice.looping) voice.position = 0;
        }
    }
    std::erase_if(m_voices, [](const Voice& voice) { return voice.position == voice.clip.Samples().size(); });
    std::ranges::transform(sum, output.begin(), Limit);
}
