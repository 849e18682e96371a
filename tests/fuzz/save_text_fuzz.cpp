// The serializer's text forms: a StoreSaveData as XML, and a text enciphered with the serializer's cipher.
// Every input is tried as both; XML the reader takes must come back unchanged through a write and a read,
// and a cipher text that deciphers must encipher and decipher again to the same clear text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/context.h"
#include "game/core/save/serializer.h"
#include "game/store/store_save_data.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr std::string_view PASS_PHRASE = "cardboard";

void XmlSurvivesAWrite(std::span<const std::uint8_t> bytes) {
    using game::Serializer;
    fuzz::RequireReadsBackAsWritten(
        [bytes] { return Serializer::FromXml<game::StoreSaveData>(bytes); },
        [](const auto& record) { return Serializer::ToXml(record); },
        [](const auto& written) { return Serializer::FromXml<game::StoreSaveData>(written); },
        fuzz::SameStoreData, "a StoreSaveData in XML reads back as written");
}

void CipherTextSurvivesARoundTrip(std::string_view text) {
    const std::string clear = game::Serializer::Decrypt(text, PASS_PHRASE);
    if (clear.empty()) return;  // not a text this phrase enciphered (an error line says so), or an empty one
    const std::string again =
        game::Serializer::Decrypt(game::Serializer::Encrypt(clear, PASS_PHRASE), PASS_PHRASE);
    fuzz::Require(again == clear, "deciphered text enciphers and deciphers to itself");
}

}  // namespace

// Decrypt reports a text it cannot decipher on the context's log; one quiet context serves every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static engine::Context context;
    context.log.SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    XmlSurvivesAWrite({data, size});
    CipherTextSurvivesARoundTrip({reinterpret_cast<const char*>(data), size});
    return 0;
}
