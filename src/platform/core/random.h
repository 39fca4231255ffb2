// The one random generator of the game, seedable so that a seeded run repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace tf {

class Random {
  public:
    explicit Random(uint64_t seed = 0x7a11) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform in [a, b); an empty range returns a.
    int Range(int a, int b) {
        if (b <= a) return a;
        std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
        return static_cast<int>(d(gen_));
    }
    // Uniform in [a, b]; an empty range returns a.
    float Range(float a, float b) {
        if (!(b > a)) return a;
        // 24 random bits give every float step between the ends, both ends included.
        uint32_t bits = static_cast<uint32_t>(gen_() >> 40);
        float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
        return a + (b - a) * t;
    }
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace tf
