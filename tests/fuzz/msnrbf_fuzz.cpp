// The bytes of the two save files, read the way the game reads them: "StoreData.dat" (StoreSaveData) and
// the save registry's "save" (GlobalSave). A file the reader refuses must be refused with a
// SerializationError and nothing else; one it takes must come back unchanged through a write and a read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/save/controller_records.h"
#include "game/core/save/serializer.h"
#include "game/store/store_save_data.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

void StoreDataSurvivesAWrite(Bytes bytes) {
    using game::Serializer;
    fuzz::RequireReadsBackAsWritten(
        [bytes] { return Serializer::FromBinary<game::StoreSaveData>(bytes); },
        [](const auto& record) { return Serializer::ToBinary(record); },
        [](const auto& written) { return Serializer::FromBinary<game::StoreSaveData>(written); },
        fuzz::SameStoreData, "a StoreSaveData reads back as written");
}

std::optional<std::vector<std::string>> ContainerNames(const game::GlobalSave& save) {
    if (!save.saveObjects) return std::nullopt;
    std::vector<std::string> names;
    for (const game::SavedDataContainer& container : *save.saveObjects)
        names.push_back(container.containerUniqueName);
    return names;
}

void GlobalSaveSurvivesAWrite(Bytes bytes) {
    using game::Serializer;
    fuzz::RequireReadsBackAsWritten(
        [bytes] { return Serializer::FromBinary<game::GlobalSave>(bytes); },
        [](const auto& record) { return Serializer::ToBinary(record); },
        [](const auto& written) { return Serializer::FromBinary<game::GlobalSave>(written); },
        [](const auto& a, const auto& b) { return ContainerNames(a) == ContainerNames(b); },
        "a GlobalSave reads back as written");
}

// Below the records: any message the reader takes and the writer can lay out again reads back.
void DocumentSurvivesAWrite(Bytes bytes) {
    std::vector<std::uint8_t> written;
    try {
        written = game::nrbf::Write(game::nrbf::Read(bytes));
    } catch (const game::SerializationError&) {
        return;  // refused by the reader, or a document the writer cannot lay out (a dangling reference)
    }
    const game::nrbf::Document again = game::nrbf::Read(written);
    fuzz::Require(game::nrbf::Write(again) == written, "a written message is written again the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, size);
    StoreDataSurvivesAWrite(bytes);
    GlobalSaveSurvivesAWrite(bytes);
    DocumentSurvivesAWrite(bytes);
    return 0;
}
