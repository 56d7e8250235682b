#pragma once

#include <cstdio>
#include <cstdlib>

namespace pairfield {

// A broken invariant is a finding: libFuzzer keeps the input that caused the abort.
#define FUZZ_CHECK(condition, ...)                                                                                     \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "invariant broken: %s: ", #condition);                                                \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

} // namespace pairfield
