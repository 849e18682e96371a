// The text of a preferences file, read as Preferences::Open reads it. Whatever entries it yields must be
// written and read again unchanged, none dropped, since the store rewrites the file at the first change.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/preferences.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Preferences;
    const std::optional<Preferences::FileEntries> read =
        Preferences::ParseFile({reinterpret_cast<const char*>(data), size});
    if (!read) return 0;
    std::string written;
    Preferences::AppendFile(written, read->entries);
    const std::optional<Preferences::FileEntries> again = Preferences::ParseFile(written);
    fuzz::Require(again.has_value(), "a written file reads as a preferences file");
    fuzz::Require(again->dropped.empty(), "a written file has no entry to drop");
    fuzz::Require(again->entries == read->entries, "the entries read back as written");
    return 0;
}
