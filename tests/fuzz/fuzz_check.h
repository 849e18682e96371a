#pragma once
/// What the fuzz targets share: a property that does not hold stops the run as a crash would, so that
/// libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "game/core/save/serializer.h"
#include "game/store/store_save_data.h"

namespace fuzz {

inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property does not hold: %s\n", property);
    std::abort();
}

/// What `read` makes of the input, or nothing when it refuses it with the reader's own error (any other
/// exception escapes, and libFuzzer reports it).
template <typename Read>
auto ReadOrRefuse(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const game::SerializationError&) {
        return std::nullopt;
    }
}

/// A record `read` takes from the input comes back the same, by `same`, after `write` and `readBack`.
template <typename Read, typename Write, typename ReadBack, typename Same>
void RequireReadsBackAsWritten(Read read, Write write, ReadBack readBack, Same same, const char* property) {
    const auto record = ReadOrRefuse(read);
    if (!record) return;
    Require(same(readBack(write(*record)), *record), property);
}

/// What a StoreSaveData holds, compared.
inline bool SameStoreData(const game::StoreSaveData& a, const game::StoreSaveData& b) {
    return a.unlockedProductsIds == b.unlockedProductsIds &&
           a.selectedEnvironmentSkinId == b.selectedEnvironmentSkinId;
}

}  // namespace fuzz
