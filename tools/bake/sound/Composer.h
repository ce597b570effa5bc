#pragma once

#include "core/Model.h"
#include "tools/bake/sound/Score.h"

struct Tune {
    /// The same seed always gives the same melody.
    unsigned seed = 1;
    std::string key = "C4";
    std::string scale = "major";
    /// One chord a bar, by its step in the scale; played twice.
    std::vector<int> chords{1, 6, 4, 5};
    double tempo = 112;
    /// The voices of the melody and of the chords.
    std::string lead = "marimba";
    std::string backing = "harp";
    std::string groove = "pop";
    /// "loop"; "hurried", a faster and busier loop; or "fanfare", a short flourish.
    std::string form = "loop";

    JSON_FIELDS(seed, key, scale, chords, tempo, lead, backing, groove, form)
};

/// Throws on an unknown scale or groove.
Score Compose(const Tune& tune);
