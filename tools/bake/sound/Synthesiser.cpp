/*
 * Turns a score's notes into one buffer of float samples by additive synthesis. Each note looks up
 * its voice in a fixed table, sums that voice's decaying partials and filtered noise in a buffer
 * of its own, and is then shaped by attack, gain and release into a shared mix that grows to fit.
 * Reverb runs once over the finished mix, and a looping score is last folded onto its loop length.
 * One generator with the default seed passes through the notes in order, so the same score gives
 * the same samples.
 */
#include "tools/bake/sound/Synthesiser.h"

#include "platform/AudioClip.h"

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

constexpr double rate = AudioClip::sampleRate;
constexpr double reverbTailSeconds = 0.6;
/// An exponential decay is inaudible after this many time constants.
constexpr double decaysToSilence = 6;

struct Partial {
    // A multiple of the note's pitch: 2 is the octave above.
    double ratio;
    double level;
    /// Per second.
    double decay;
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.003;
    /// The time constant of the fade once the note ends.
    double release = 0.08;
    /// The note starts this many times its pitch too high, and settles.
    double bend = 0;
    // The widest swing as a share of the pitch: 0.005 moves it half a percent each way.
    double vibrato = 0;
    /// Its ratio is the share of the spectrum that it is centred on.
    Partial noise{};
};

// A voice without partials is pure noise and ignores the pitch. A negative bend starts low: pop's
// -0.5 starts at half the pitch and rises an octave, while kick's 1.6 falls from 2.6 times the
// pitch. Near-equal ratios beat against each other: 1 and 1.004 at 440 Hz lie 1.76 Hz apart.
const std::map<std::string, Voice> voices{
    {"bell", {.partials = {{1, 1, 3}, {2, 0.4, 5}, {3.01, 0.2, 8}, {4.2, 0.1, 12}}, .release = 0.25}},
    {"coin", {.partials = {{1, 1, 11}, {2.76, 0.35, 18}, {1.51, 0.3, 14}}, .attack = 0.001, .release = 0.1}},
    {"marimba", {.partials = {{1, 1, 7}, {4, 0.3, 24}, {9.2, 0.06, 50}}, .release = 0.12}},
    {"steel", {.partials = {{1, 1, 5}, {2, 0.7, 6}, {3, 0.3, 9}, {4.02, 0.15, 12}}, .attack = 0.008, .release = 0.15}},
    {"piano", {.partials = {{1, 1, 2.2}, {2, 0.45, 3}, {3, 0.2, 5}, {4, 0.1, 7}, {5, 0.04, 9}}}},
    {"harp", {.partials = {{1, 1, 3.5}, {2, 0.35, 6}, {3, 0.15, 10}}, .release = 0.25}},
    {"pluck", {.partials = {{1, 0.8, 5}, {2, 0.6, 7}, {3, 0.45, 9}, {4, 0.3, 13}, {5, 0.2, 17}}, .bend = 0.015}},
    {"flute", {.partials = {{1, 0.7, 0.4}, {2, 0.14, 0.4}, {3, 0.05, 1}}, .attack = 0.04, .vibrato = 0.005}},
    {"reed", {.partials = {{1, 0.5, 0.6}, {1.004, 0.2, 0.6}, {3, 0.2, 1}, {5, 0.08, 1}}, .attack = 0.025}},
    {"brass",
     {.partials = {{1, 0.5, 0.8}, {2, 0.36, 1}, {3, 0.24, 1.5}, {4, 0.14, 2}, {5, 0.07, 3}},
      .attack = 0.025,
      .release = 0.06,
      .bend = -0.025,
      .vibrato = 0.003}},
    {"synth", {.partials = {{1, 0.5, 2}, {1.006, 0.3, 2}, {2, 0.3, 4}, {3, 0.25, 6}, {5, 0.1, 9}}}},
    {"pad", {.partials = {{1, 0.5, 0.2}, {1.005, 0.3, 0.2}, {2, 0.15, 0.3}}, .attack = 0.25, .release = 0.15}},
    {"bass", {.partials = {{1, 1, 2.5}, {2, 0.5, 4}, {3, 0.2, 7}}, .attack = 0.006, .release = 0.04}},
    {"pop", {.partials = {{1, 1, 30}}, .release = 0.03, .bend = -0.5}},
    {"wood", {.partials = {{1, 1, 55}, {2.6, 0.4, 90}}, .attack = 0.001, .release = 0.02, .noise = {0.3, 0.3, 200}}},
    {"kick", {.partials = {{1, 1, 14}}, .attack = 0.001, .release = 0.06, .bend = 1.6}},
    {"snare", {.partials = {{3, 0.4, 35}}, .attack = 0.001, .release = 0.05, .noise = {0.35, 1.2, 22}}},
    {"hat", {.attack = 0.002, .release = 0.03, .noise = {0.9, 0.8, 60}}},
    {"cymbal", {.release = 0.25, .noise = {0.8, 0.8, 4}}},
    {"whoosh", {.attack = 0.35, .release = 0.1, .noise = {0.12, 2.5, 0.5}}},
};

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(seconds * rate);
}

/// Adds one partial by turning a vector, which is far cheaper than a sine for each sample.
void AddPartial(std::vector<float>& wave, const Voice& voice, const Partial& partial, double hertz) {
    // Bend and vibrato are worked out once for each block, so the costly sine, cosine and
    // exponential are shared by 32 samples.
    constexpr size_t block = 32;
    constexpr double bendDecay = 40, vibratoHertz = 5.5, fullTurn = 2 * std::numbers::pi;
    // A partial above half the sample rate would fold back as a false lower tone, so those near it
    // are left out.
    if (hertz * partial.ratio > 0.45 * rate) return;

    const double fade = std::exp(-partial.decay / rate);
    // The vector starts on the x axis, so y, which is what is heard, starts at zero and makes no
    // click.
    double x = partial.level, y = 0;
    // Stops once the partial has faded, however long the buffer: level 1 with decay 30 gets there
    // after some 0.3 seconds.
    for (size_t first = 0; first < wave.size() && std::abs(x) + std::abs(y) > 1e-4; first += block) {
        const double time = static_cast<double>(first) / rate;
        const double detune =
            1 + voice.bend * std::exp(-bendDecay * time) + voice.vibrato * std::sin(fullTurn * vibratoHertz * time);
        const double angle = fullTurn * hertz * partial.ratio * detune / rate;
        // The fade is part of the turn, so each step also shrinks the vector and needs no separate
        // envelope.
        const double cosine = fade * std::cos(angle), sine = fade * std::sin(angle);
        for (size_t index = first; index < std::min(first + block, wave.size()); ++index) {
            wave[index] += static_cast<float>(y);
            const double turnedX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turnedX;
        }
    }
}

void AddNoise(std::vector<float>& wave, const Partial& noise, std::minstd_rand& random) {
    const double fade = std::exp(-noise.decay / rate);
    double level = noise.level, bright = 0, dull = 0;
    for (float& sample : wave) {
        // The 2.0 makes this a floating-point division. The random value lies between -1 and 1,
        // and a low-pass filter moves towards it by the given ratio.
        bright += noise.ratio * (2.0 * random() / std::minstd_rand::max() - 1 - bright);
        dull += noise.ratio / 2 * (bright - dull);
        // The second filter is slower, so the difference keeps the band between the two.
        sample += static_cast<float>(level * (bright - dull));
        level *= fade;
    }
}

void AddNote(std::vector<float>& mix, const Note& note, std::minstd_rand& random) {
    if (!voices.contains(note.voice)) throw std::runtime_error("There is no voice \"" + note.voice + "\".");
    const Voice& voice = voices.at(note.voice);
    // Leaves room for the release: a bell held for 1 second takes 1 + 6 * 0.25 = 2.5 seconds.
    std::vector<float> wave(SamplesIn(note.length + decaysToSilence * voice.release));
    // Pitches are MIDI note numbers: 69 is 440 Hz and 12 steps double it, so 81 is 880 Hz.
    for (const Partial& partial : voice.partials)
        AddPartial(wave, voice, partial, 440 * std::exp2((note.pitch - 69) / 12.0));
    if (voice.noise.level > 0) AddNoise(wave, voice.noise, random);

    const size_t start = SamplesIn(note.start), held = SamplesIn(note.length);
    const double fade = std::exp(-1 / (voice.release * rate)), rise = 1 / (voice.attack * rate);
    // The mix only ever grows and notes are added to it, so they may overlap and come in any
    // order.
    mix.resize(std::max(mix.size(), start + wave.size()));
    double gain = note.gain;
    for (size_t index = 0; index < wave.size(); ++index) {
        if (index > held) gain *= fade;
        // The attack is a straight ramp capped at 1. It runs on through the release, so a note
        // shorter than its attack starts to fade before reaching full level.
        mix[start + index] += static_cast<float>(wave[index] * gain * std::min(1.0, index * rise));
    }
}

/// Echoes at lengths that share no factor blur into a room.
void AddReverb(std::vector<float>& mix, double amount) {
    // Feedback must stay below 1, or the echoes would never die away.
    constexpr float feedback = 0.62f, damping = 0.45f;
    mix.resize(mix.size() + SamplesIn(reverbTailSeconds));
    // All four delay lines read this copy. Reading the mix instead would feed one line's echoes
    // into the next.
    const std::vector<float> dry = mix;
    for (const size_t delay : {809, 1063, 1327, 1609}) {
        std::vector<float> line(delay);
        float echo = 0;
        for (size_t index = 0; index < mix.size(); ++index) {
            // The slot still holds what was stored one delay ago, so it must be read before it is
            // overwritten.
            float& slot = line[index % delay];
            echo += damping * (slot - echo);
            slot = dry[index] + feedback * echo;
            mix[index] += static_cast<float>(amount / 2) * echo;
        }
    }
}

// What rings past the end sounds over the start: with a length of 1000, sample 2300 is added to
// sample 300. A shorter mix is filled up with silence.
std::vector<float> Wrapped(const std::vector<float>& mix, size_t length) {
    std::vector<float> loop(length);
    for (size_t index = 0; index < mix.size(); ++index)
        loop[index % length] += mix[index];
    return loop;
}

} // namespace

std::vector<float> Synthesise(const Score& score) {
    std::vector<float> mix;
    std::minstd_rand random;
    for (const Note& note : score.notes)
        AddNote(mix, note, random);
    // Reverb comes before the fold, so that its tail also carries over into the loop's start.
    AddReverb(mix, score.reverb);
    return score.loopLength > 0 ? Wrapped(mix, SamplesIn(score.loopLength)) : mix;
}
