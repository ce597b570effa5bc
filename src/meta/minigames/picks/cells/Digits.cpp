/*
 * Draws a whole number as one digit sprite per image, taking the sprites from a strip that is
 * built on first use and then shared.
 */
#include "meta/minigames/picks/cells/Digits.h"

#include <string>

const std::vector<Sprite>& Digits::Strip() {
    static const std::vector<Sprite> strip = [] {
        std::vector<Sprite> digits;
        digits.reserve(10);
        for (int digit = 0; digit < 10; ++digit)
            digits.push_back(Sprite::Named("picks/digit_" + std::to_string(digit)));
        return digits;
    }();
    return strip;
}

void Digits::Show(const std::vector<Image>& places, int64_t value) {
    int64_t largest = 1;
    for (size_t place = 0; place < places.size() && largest < INT64_MAX / 10; ++place)
        largest *= 10;
    // Keeps the text no longer than the places: with four of them, 12345 becomes 9999 and -5
    // becomes 0.
    value = std::clamp<int64_t>(value, 0, largest - 1);
    const std::string text = std::to_string(value);
    // For 42 in four places this is 2, so the last two places take '4' and '2'.
    const size_t blank = places.size() - std::min(places.size(), text.size());
    for (size_t place = 0; place < places.size(); ++place) {
        places[place].SetSprite(place < blank ? Sprite() : Strip()[static_cast<size_t>(text[place - blank] - '0')]);
        // So that the number stays centred.
        if (place < blank) places[place].SetActive(false);
    }
}
