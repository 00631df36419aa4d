#include "core/split_mix64.h"

namespace tensora {

std::uint64_t SplitMix64::Next() {
    m_state += 0x9E3779B97F4A7C15U;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

std::uint64_t SplitMix64::Below(std::uint64_t bound) {
    // 2^64 mod bound, computed in 64 bits: (2^64 − bound) mod bound.
    const std::uint64_t rest = (std::uint64_t{0} - bound) % bound;
    const std::uint64_t limit = std::uint64_t{0} - rest;  // 2^64 − rest, or 0 (all of 2^64) when rest is 0
    for (;;) {
        const std::uint64_t x = Next();
        if (limit == 0 || x < limit) return x % bound;
    }
}

std::int64_t SplitMix64::Between(std::int32_t low, std::int32_t high) {
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return std::int64_t{low} + static_cast<std::int64_t>(Below(span));
}

}  // namespace tensora
