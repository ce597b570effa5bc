/*
 * Makes a WAV from a recipe: text is spoken by espeak-ng, while a tune or a list of effect parts
 * becomes a Score for the synthesiser. Both ways end in Master, which sets the level. The
 * constructor reads the sources that define the sounds, so that editing them changes the
 * ingredients of every recipe.
 */
#include "tools/bake/sound/Studio.h"

#include "core/Files.h"
#include "platform/AudioClip.h"
#include "tools/bake/sound/Composer.h"
#include "tools/bake/sound/Synthesiser.h"

#include <QProcess>

namespace {

/// As shares of full scale and of the peak.
constexpr float speechPeak = 0.8f, silence = 0.004f;

// `step` and `at` are seconds, and `repeat` plays the notes that many times in a row.
struct EffectPart {
    std::string voice;
    std::string notes;
    double step = 0.1;
    double at = 0;
    double gain = 1;
    int repeat = 1;
    JSON_FIELDS(voice, notes, step, at, gain, repeat)
};

struct SoundRecipe {
    std::optional<Tune> tune;
    std::vector<EffectPart> parts;
    float peak = 0.6f;
    double reverb = 0.25;
    double loop = 0;
    JSON_FIELDS(tune, parts, peak, reverb, loop)
};

void AddPart(Score& score, const EffectPart& part) {
    const auto words = Text::Split(part.notes, " ");
    // The step keeps counting through the repeats while the word wraps around, so each round
    // follows the last.
    for (size_t step = 0; step < words.size() * part.repeat; ++step) {
        const size_t word = step % words.size();
        if (words[word] == "-" || words[word] == ".") continue;
        // Counts the holds after a note, up to the end of the text. In "C5 E5+G5 - . C6" with a
        // step of 0.1, E5 and G5 both start at 0.1 and last 0.2, and C6 starts at 0.4.
        size_t steps = 1;
        while (word + steps < words.size() && words[word + steps] == "-")
            ++steps;
        for (const std::string& name : Text::Split(words[word], "+"))
            score.notes.push_back({part.voice, part.at + static_cast<double>(step) * part.step,
                                   static_cast<double>(steps) * part.step, ParsePitch(name), part.gain});
    }
}

Score ScoreOf(const SoundRecipe& recipe) {
    // A tune takes precedence: the recipe's parts, reverb and loop are then not used, though its
    // peak still is.
    if (recipe.tune) return Compose(*recipe.tune);
    Score score{.loopLength = recipe.loop, .reverb = recipe.reverb};
    for (const EffectPart& part : recipe.parts)
        AddPart(score, part);
    return score;
}

std::vector<float> Speak(const std::string& text) {
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", "en-us+f3", "-s", "165", "--stdout", QString::fromStdString(text)});
    espeak.waitForFinished();
    const AudioClip clip = AudioClip::Decode(espeak.readAllStandardOutput().toStdString(), text);
    if (!clip) throw std::runtime_error("Speech needs espeak-ng.");
    return {clip.Samples().begin(), clip.Samples().end()};
}

/// Brings the wave to its peak level, and cuts a silent end off unless it loops.
std::string Master(std::vector<float> wave, float peak, bool loops) {
    float loudest = 0;
    for (const float sample : wave)
        loudest = std::max(loudest, std::abs(sample));
    // Also keeps the division below from having a zero divisor, and the trimming from emptying the
    // wave: it stops at the loudest sample at the latest.
    if (loudest == 0) throw std::runtime_error("A sound is silent.");
    while (!loops && std::abs(wave.back()) < silence * loudest)
        wave.pop_back();

    std::vector<int16_t> samples;
    samples.reserve(wave.size());
    // With a peak of 0.6 the loudest sample becomes 0.6 * 32767, about 19660.
    for (const float sample : wave)
        samples.push_back(static_cast<int16_t>(sample / loudest * peak * INT16_MAX));
    return AudioClip("", std::move(samples)).EncodeWav();
}

} // namespace

Studio::Studio(const std::filesystem::path& sourceDirectory) {
    for (const char* file : {"Composer.cpp", "Studio.cpp", "Synthesiser.cpp"})
        m_instruments += Files::Read(sourceDirectory / "tools/bake/sound" / file).value_or("");
}

std::string Studio::Record(const Json& recipe) {
    if (recipe.is_string()) return Master(Speak(recipe.get<std::string>()), speechPeak, false);
    const auto sound = FromJson<SoundRecipe>(recipe);
    const Score score = ScoreOf(sound);
    // A score with a loop length keeps its quiet end, since cutting it would break the loop's
    // timing.
    return Master(Synthesise(score), sound.peak, score.loopLength > 0);
}
