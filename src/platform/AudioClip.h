#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound in memory. Copies share it and compare equal; an empty one tests false.
class AudioClip {
public:
    /// Every clip is 16-bit mono at this rate.
    static constexpr int sampleRate = 22050;

    AudioClip() = default;
    /// Empty when there are no samples, so a clip's length is never 0.
    AudioClip(std::string name, std::vector<int16_t> samples);

    /// A built-in clip, from the recipes of assets/sounds/; empty when there is none of that name.
    static AudioClip Find(const std::string& name);
    /// From a WAV file; empty when it has any other format.
    static AudioClip Decode(std::string_view wav, std::string name);
    std::string EncodeWav() const;

    std::string Name() const;
    /// In seconds.
    float Length() const;
    std::span<const int16_t> Samples() const;

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};
