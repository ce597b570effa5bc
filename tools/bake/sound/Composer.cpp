/*
 * Turns a Tune into timed notes. Loop walks the chords twice, a bar for each, and lays a seeded
 * melody over a backing read from the groove's patterns; Fanfare plays fixed patterns instead.
 * Pitches are handled as scale degrees counted from 0 at the key, and PitchOf makes semitones of
 * them at the end. The members that add parts append to one score, and the melody's current degree
 * carries over from bar to bar.
 */
#include "tools/bake/sound/Composer.h"

#include <array>
#include <random>

namespace {

constexpr int stepsPerBar = 8;
// Counted in scale degrees, not semitones: each scale has seven.
constexpr int octave = 7;
constexpr double hurry = 1.25;

const std::map<std::string, std::array<int, octave>> scales{
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},  {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"folk", {0, 2, 4, 5, 7, 9, 10}},     {"dreamy", {0, 2, 4, 6, 7, 9, 11}}, {"desert", {0, 1, 4, 5, 7, 8, 10}},
    {"haunting", {0, 2, 3, 5, 7, 8, 11}},
};

/// A bar of each part, a character for each eighth note: "." rests and "-" holds. A digit is that many steps above the
/// chord's root, and "x" is a hit or the whole chord.
struct Groove {
    std::string_view bass, backing, kick, snare, hat;
    /// How late every other eighth comes, as a share of one.
    double swing = 0;
};

const std::map<std::string, Groove> grooves{
    {"pop", {"0-.00-4.", "02470247", "x...x...", "..x...x.", "xxxxxxxx"}},
    {"calm", {"0---4---", "02479742", "x.......", "........", "..x...x."}},
    {"swing", {"0-2-4-5-", "x..x....", "x...x...", "......x.", "x.xxx.xx", 0.3}},
    {"country", {"0-..4-..", "..x...xx", "x...x...", "..x...x.", ".x.x.x.x", 0.15}},
    {"island", {"0--4--7-", ".x.x.x.x", "x...x...", "...x..x.", "x.xxx.xx"}},
    {"march", {"0.4.0.4.", "x..xx.x.", "x...x...", "..xx..x.", "........"}},
    {"tribal", {"0--0--4-", "0.47.47.", "x..x..x.", "....x...", ".xx..x.x"}},
    {"dance", {"07070707", "04740479", "x.x.x.x.", "..x...x.", ".x.x.x.x"}},
};

constexpr std::string_view rhythms[] = {"x-xxx-x-", "x--xx-x-", "xxx-x-x-", "x-x-xxx-", "x--x--x-", "x-xx-xx-"};
constexpr std::string_view answers[] = {"x-x-x---", "x--xx--.", "xxx-x--.", "x-xxx---"};

template <class Table>
const auto& Lookup(const Table& table, const std::string& name) {
    if (!table.contains(name)) throw std::runtime_error("There is no scale or groove \"" + name + "\".");
    return table.at(name);
}

class Composer {
public:
    // An eighth note is half a beat, hence 30 and not 60: at tempo 112 a step takes 0.268 s, or
    // 0.214 s when hurried. The tune is held by reference and must outlive the composer.
    explicit Composer(const Tune& tune)
        : m_tune(tune),
          m_groove(Lookup(grooves, tune.groove)),
          m_isHurried(tune.form == "hurried"),
          m_stepSeconds(30 / tune.tempo / (m_isHurried ? hurry : 1)) {}

    Score Loop() {
        // Twice the chords is an even number, so the last bar is an answer. Four chords make 8
        // bars, or 64 steps.
        const int bars = 2 * static_cast<int>(m_tune.chords.size());
        for (int bar = 0; bar < bars; ++bar) {
            const int root = m_tune.chords[bar % m_tune.chords.size()] - 1;
            AddMelody(bar, root, bar == bars - 1);
            AddBacking(bar, root);
        }
        m_score.loopLength = bars * stepsPerBar * m_stepSeconds;
        return m_score;
    }

    Score Fanfare() {
        // Halves the step before any note is added, as Add turns steps into seconds at once. No
        // loop length is set, so the flourish simply ends.
        m_stepSeconds *= 0.5;
        AddPart(0, "0247-47-", m_tune.lead, 0, 1);
        AddPart(0, "0-4-7-4-", m_tune.backing, -octave, 0.4);
        AddPart(1, "x----...", m_tune.lead, octave, 0.6);
        AddPart(1, "0----...", "bass", -2 * octave, 0.8);
        AddDrum(1, "x---....", "cymbal", 0.3);
        return m_score;
    }

private:
    int PitchOf(int degree) const {
        // Adding ten octaves first makes the division round down for degrees below the key too. In
        // C4 major, degree -3 gives octave -1 and scale index 4, so 60 - 12 + 7 = 55, the G below.
        const int octaves = (degree + 10 * octave) / octave - 10;
        return ParsePitch(m_tune.key) + 12 * octaves + Lookup(scales, m_tune.scale)[degree - octaves * octave];
    }

    void Add(int bar, std::string_view pattern, size_t step, const std::string& voice, int pitch, double gain) {
        // A note lasts through the "-" that follow it, but not beyond its pattern: the first of
        // "0-.00-4." takes two steps.
        const size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
        // A swung note starts late and is shortened by as much, so it still ends on the grid. With
        // a swing of 0.3, step 1 starts at 1.3 and lasts 0.7.
        const double late = step % 2 && m_tune.form != "fanfare" ? m_groove.swing : 0;
        const double start = static_cast<double>(static_cast<size_t>(bar) * stepsPerBar + step) + late;
        const double length = static_cast<double>(end - step) - late;
        m_score.notes.push_back({voice, start * m_stepSeconds, 0.9 * length * m_stepSeconds, pitch, gain});
    }

    void AddPart(int bar, std::string_view pattern, const std::string& voice, int root, double gain) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (std::isdigit(pattern[step])) Add(bar, pattern, step, voice, PitchOf(root + pattern[step] - '0'), gain);
            if (pattern[step] != 'x') continue;
            // Every other degree makes the triad. Each of its notes is softer, as three sound
            // together.
            for (const int above : {0, 2, 4})
                Add(bar, pattern, step, voice, PitchOf(root + above), 0.6 * gain);
        }
    }

    void AddDrum(int bar, std::string_view pattern, const std::string& voice, double gain) {
        for (size_t step = 0; step < pattern.size(); ++step)
            if (pattern[step] == 'x') Add(bar, pattern, step, voice, ParsePitch("B1"), step % 2 ? 0.7 * gain : gain);
    }

    void AddBacking(int bar, int root) {
        // Chords from the fifth up are moved down an octave, so that the backing stays near the
        // key: the sixth has root 5 and is played from -2.
        const int lowRoot = root > 3 ? root - octave : root;
        AddPart(bar, m_groove.bass, "bass", root - 2 * octave, 0.5);
        AddPart(bar, m_groove.backing, m_tune.backing, lowRoot, 0.24);
        AddPart(bar, "x-------", "pad", lowRoot, 0.2);
        AddDrum(bar, m_isHurried ? "x.x.x.x." : m_groove.kick, "kick", 0.55);
        AddDrum(bar, m_groove.snare, "snare", 0.3);
        AddDrum(bar, m_isHurried ? "xxxxxxxx" : m_groove.hat, "hat", 0.18);
    }

    /// Calls alternate with answers. Every call has the same shape, fitted to its chord, which makes it a tune.
    void AddMelody(int bar, int root, bool isLast) {
        constexpr int lowest = 4, highest = 12;
        const bool isCall = bar % 2 == 0;
        // Calls share a seed and so draw the same rhythm, starting degree and turns, while an
        // answer's seed depends on its bar. With seed 9 the calls use 900 and bar 3 uses 903.
        std::mt19937 random(m_tune.seed * 100 + (isCall ? 0 : bar));
        const std::string_view rhythm = isLast   ? "x-x-x---"
                                        : isCall ? rhythms[random() % std::size(rhythms)]
                                                 : answers[random() % std::size(answers)];
        // A call starts from degree 5 to 9. An answer goes on from where the call before it
        // stopped.
        if (isCall) m_degree = lowest + 1 + static_cast<int>(random() % 5);
        int direction = random() % 2 ? 1 : -1;
        for (size_t step = 0; step < rhythm.size(); ++step) {
            if (rhythm[step] != 'x') continue;
            if (random() % 4 == 0) direction = -direction;
            // The bounds are checked after the random turn, so they overrule it.
            if (m_degree >= highest) direction = -1;
            if (m_degree <= lowest) direction = 1;
            m_degree += direction;
            // Only short notes off the beat may pass between the notes of the chord.
            const bool isPassing = step % 2 == 1 && step + 1 < rhythm.size() && rhythm[step + 1] != '-';
            // Goes on in the same direction to the next chord note. Those are at most three
            // degrees apart, so this ends soon, but it may overshoot a bound by two degrees before
            // the next note turns back.
            while (!isPassing && !IsInChord(m_degree, root))
                m_degree += direction;
            Add(bar, rhythm, step, m_tune.lead, PitchOf(m_degree), 0.55);
        }
    }

    static bool IsInChord(int degree, int root) {
        // The two added octaves keep the remainder from going negative when the degree lies below
        // the root.
        const int above = (degree - root + 2 * octave) % octave;
        return above == 0 || above == 2 || above == 4;
    }

    const Tune& m_tune;
    const Groove& m_groove;
    const bool m_isHurried;
    double m_stepSeconds;
    int m_degree = 0;
    Score m_score;
};

} // namespace

Score Compose(const Tune& tune) {
    Composer composer(tune);
    return tune.form == "fanfare" ? composer.Fanfare() : composer.Loop();
}
