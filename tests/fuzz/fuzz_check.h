#pragma once
/// What the fuzz targets share: a property that does not hold stops the run as a crash would, so that
/// libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property does not hold: %s\n", property);
    std::abort();
}

}  // namespace fuzz
