#pragma once

#include <algorithm>
#include <random>
#include <span>
#include <string>

namespace sandbox {

/// Seeded random numbers. Make one of your own, seeded by an id, for what must come out the same every time.
class Chance {
public:
    explicit Chance(uint64_t seed) : m_engine(seed) {}
    explicit Chance(std::string_view seed);

    /// From 0 to `count` - 1.
    size_t Below(size_t count) { return m_engine() % count; }
    /// Both ends included.
    int64_t Between(int64_t lowest, int64_t highest);
    /// From 0 up to 1.
    double Fraction();
    bool Happens(double probability) { return Fraction() < probability; }
    /// A position, each as likely as its weight.
    size_t Weighted(std::span<const int> weights);
    std::string Hex(size_t digits);

    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }
    void Shuffle(auto& items) { std::ranges::shuffle(items, m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace sandbox
