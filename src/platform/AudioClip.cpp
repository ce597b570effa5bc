/*
 * Turns WAV bytes into shared samples and back. Both directions use one header layout: EncodeWav
 * writes what FormatChunk builds, and Decode compares against it byte for byte. Another rate,
 * sample width or chunk order therefore gives an empty clip, which holds no data at all.
 */
#include "platform/AudioClip.h"

#include "core/Files.h"
#include "core/Text.h"
#include "engine/world/Application.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Samples are copied as they lie in a WAV file.");

// Held through a pointer to const, so copies can share it and none can alter another's sound.
struct AudioClip::Data {
    std::string name;
    std::vector<int16_t> samples;
};

namespace {

template <class Number>
std::string Bytes(Number number) {
    // The argument's type sets the width, so it must match the header field.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// What lies between the file's length and the length of its samples.
std::string FormatChunk() {
    constexpr uint16_t pcm = 1, channels = 1, bytesPerSample = 2;
    return "WAVEfmt " + Bytes<uint32_t>(16) + Bytes(pcm) + Bytes(channels) + Bytes<uint32_t>(AudioClip::sampleRate) +
           Bytes<uint32_t>(AudioClip::sampleRate * bytesPerSample) + Bytes(bytesPerSample) +
           Bytes<uint16_t>(8 * bytesPerSample) + "data";
}

constexpr size_t formatOffset = 8;
// 8 bytes for RIFF and the file's length, 32 from FormatChunk, 4 for the samples' length.
constexpr size_t headerSize = 44;

} // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples) {
    if (!samples.empty()) m_data = std::make_shared<Data>(std::move(name), std::move(samples));
}

AudioClip AudioClip::Find(const std::string& name) {
    if (Text::Contains(name, "/")) return {};
    // A missing file reads as empty text, which Decode turns into an empty clip.
    return Decode(Files::Read(Application::AssetDirectory() / "sounds" / (name + ".wav")).value_or(""), name);
}

AudioClip AudioClip::Decode(std::string_view wav, std::string name) {
    if (wav.size() < headerSize + sizeof(int16_t)) return {};
    if (!wav.starts_with("RIFF") || !wav.substr(formatOffset).starts_with(FormatChunk())) return {};
    // An odd last byte is dropped: 49 bytes give 2 samples.
    std::vector<int16_t> samples((wav.size() - headerSize) / sizeof(int16_t));
    std::memcpy(samples.data(), wav.data() + headerSize, samples.size() * sizeof(int16_t));
    return {std::move(name), std::move(samples)};
}

std::string AudioClip::EncodeWav() const {
    const auto size = static_cast<uint32_t>(Samples().size_bytes());
    // The file's length leaves out its own first 8 bytes: 4 bytes of samples give 40.
    std::string wav = "RIFF" + Bytes<uint32_t>(size + headerSize - formatOffset) + FormatChunk() + Bytes(size);
    return wav.append(reinterpret_cast<const char*>(Samples().data()), size);
}

std::string AudioClip::Name() const {
    return m_data ? m_data->name : "";
}

float AudioClip::Length() const {
    return static_cast<float>(Samples().size()) / sampleRate;
}

std::span<const int16_t> AudioClip::Samples() const {
    if (!m_data) return {};
    return m_data->samples;
}
