/*
 * Draws random numbers from one seeded engine, so every draw shifts what the later ones give, and
 * adding or reordering calls changes the results.
 */
#include "sandbox/world/Chance.h"

namespace sandbox {

Chance::Chance(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    m_engine.seed(sequence);
}

int64_t Chance::Between(int64_t lowest, int64_t highest) {
    return std::uniform_int_distribution(lowest, highest)(m_engine);
}

double Chance::Fraction() {
    return std::uniform_real_distribution()(m_engine);
}

size_t Chance::Weighted(std::span<const int> weights) {
    // Weights of 1 and 3 give position 1 three times in four.
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_engine);
}

std::string Chance::Hex(size_t digits) {
    std::string text(digits, '0');
    for (char& digit : text)
        digit = "0123456789abcdef"[Below(16)];
    return text;
}

} // namespace sandbox
