#pragma once

#include <cstdint>

namespace tensora {

// The generator of the problem sets, fixed so that a seed gives the same variants on every machine and in every
// later version (the standard library's distributions are implementation-defined). SplitMix64 (Steele, Lea and
// Flood, 2014), all arithmetic modulo 2^64:
//   state += 0x9E3779B97F4A7C15
//   z = state;  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;  z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//   next = z ^ (z >> 31)
// A number below a bound b takes the next draw x that lies below the largest multiple of b that fits 2^64, that is
// x < 2^64 − (2^64 mod b), and gives x mod b; the draws above it are thrown away, so that every number is equally
// likely.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next();
    // 0 … bound − 1; bound > 0.
    std::uint64_t Below(std::uint64_t bound);
    // low … high, each equally likely: low + Below(high − low + 1); low ≤ high, high − low < 2^32.
    std::int64_t Between(std::int32_t low, std::int32_t high);

private:
    std::uint64_t m_state;
};

}  // namespace tensora
