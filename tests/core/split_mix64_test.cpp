#include "core/split_mix64.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace tensora {
namespace {

// The sequence of the authors' reference implementation for the seed 1234567; a change here changes every
// problem set already handed out.
TEST(SplitMix64Test, GivesTheReferenceSequence) {
    SplitMix64 random(1234567);
    for (const std::uint64_t expected : {6457827717110365317U, 3203168211198807973U, 9817491932198370423U,
                                         4593380528125082431U, 16408922859458223821U}) {
        EXPECT_EQ(random.Next(), expected);
    }
}

// The state's sum wraps around modulo 2^64 (checked against the reference in arbitrary precision).
TEST(SplitMix64Test, SeedZeroAndTheLargestSeedGiveTheReferenceFirstDraw) {
    EXPECT_EQ(SplitMix64(0).Next(), 16294208416658607535U);
    EXPECT_EQ(SplitMix64(UINT64_MAX).Next(), 16490336266968443936U);
}

// With the bound 2^63 + 1, every draw from 2^63 + 1 on lies above the largest multiple and is thrown away; a
// plain x mod bound would give those draws too.
TEST(SplitMix64Test, BelowRejectsTheDrawsAboveTheLargestMultiple) {
    constexpr std::uint64_t Bound = (std::uint64_t{1} << 63) + 1;
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SplitMix64 raw(seed);
        std::uint64_t x = raw.Next();
        std::int32_t rejected = 0;
        while (x >= Bound) {
            x = raw.Next();
            ++rejected;
        }
        SplitMix64 bounded(seed);
        EXPECT_EQ(bounded.Below(Bound), x) << "seed " << seed << ", " << rejected << " draws rejected";
        EXPECT_EQ(bounded.Next(), raw.Next()) << "the rejected draws are used up";
    }
}

TEST(SplitMix64Test, BetweenReachesBothEndsAndNothingOutside) {
    SplitMix64 random(2027);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t value = random.Between(-5, 5);
        ASSERT_GE(value, -5);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 11U);
    EXPECT_EQ(random.Between(7, 7), 7);
}

}  // namespace
}  // namespace tensora
