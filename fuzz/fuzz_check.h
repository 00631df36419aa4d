#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tensora::Fuzz {

// A broken promise of the program: the run stops, and libFuzzer keeps the input as a crash.
inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace tensora::Fuzz
