/*
 * Enciphers text with a pass phrase and reverses it. Encrypt turns UTF-8 into UTF-16LE, runs the
 * cipher and writes the result as Base64; Decrypt takes the same steps backwards. Both go through
 * RunCipher, which derives key and IV afresh from phrase and salt, so neither is stored with the
 * text. Malformed text is replaced by U+FFFD during conversion, whereas Base64 or cipher failures
 * end the call.
 */
#include "game/core/save/serializer_cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace game::serializer_cipher {

namespace {

// Changing the count or either size changes the derived bytes, and text enciphered before would no
// longer decipher. 32 and 16 are the key and IV sizes of AES-256-CBC.
constexpr int PBKDF2_ITERATIONS = 1000;
constexpr int KEY_BYTES = 32;
constexpr int IV_BYTES = 16;
constexpr char32_t REPLACEMENT = 0xfffd;

using Bytes = std::vector<std::uint8_t>;

void AppendUtf16(Bytes& out, char32_t code) {
    auto unit = [&out](std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>(value & 0xff));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    if (code < 0x10000) return unit(code);
    // Beyond 16 bits a code needs a surrogate pair: U+1F600 leaves 0xF600, which splits into D83D
    // and DE00, written as 3D D8 00 DE.
    code -= 0x10000;
    unit(0xd800 + (code >> 10));
    unit(0xdc00 + (code & 0x3ff));
}

Bytes Utf8ToUtf16Le(std::string_view text) {
    Bytes out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // Stays -1 for a byte that cannot start a character: a stray continuation byte, C0 and C1,
        // or F5 and above.
        int extra = -1;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            extra = 0, code = lead;
        } else if (lead >= 0xc2 && lead < 0xe0) {
            extra = 1, code = lead & 0x1f, minimum = 0x80;
        } else if (lead >= 0xe0 && lead < 0xf0) {
            extra = 2, code = lead & 0x0f, minimum = 0x800;
        } else if (lead >= 0xf0 && lead < 0xf5) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        }
        // The sign is tested first so that -1 never enters the index sum; the second test keeps
        // the loop below inside the text.
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        // The minimum refuses overlong forms, such as E0 80 80 for 0. The other tests refuse codes
        // above the Unicode range and encoded surrogates, such as ED A0 80 for D800.
        valid = valid && code >= minimum && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        AppendUtf16(out, valid ? code : REPLACEMENT);
        // After a bad sequence only one byte is skipped, so a good character behind it survives:
        // E2 82 41 gives two replacements and then "A".
        i += valid ? extra + 1 : 1;
    }
    return out;
}

// Picks the shortest form, so U+20AC becomes E2 82 AC. It does not filter surrogates;
// Utf16LeToUtf8 replaces lone ones before calling.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

std::string Utf16LeToUtf8(const Bytes& bytes) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    auto unit = [&bytes](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t code = unit(i);
        // The bound is checked before the next unit is read. A high surrogate without its partner
        // becomes one replacement, and the following unit is then handled by itself.
        if (code >= 0xd800 && code <= 0xdbff && i + 1 < units && unit(i + 1) >= 0xdc00 &&
            unit(i + 1) <= 0xdfff) {
            AppendUtf8(out, 0x10000 + ((code - 0xd800) << 10) + (unit(i + 1) - 0xdc00));
            ++i;
        } else {
            AppendUtf8(out, code >= 0xd800 && code <= 0xdfff ? REPLACEMENT : code);
        }
    }
    // A last odd byte is half a unit and shows up as one replacement.
    if (bytes.size() % 2 != 0) AppendUtf8(out, REPLACEMENT);
    return out;
}

// Lets the unique_ptr release the context on every return path.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

/// Runs AES-256-CBC over `input` with the key and IV derived from the phrase; nullopt on failure.
std::optional<Bytes> RunCipher(const Bytes& input, std::string_view passPhrase,
                               std::span<const std::uint8_t> salt, bool encrypt) {
    // One derivation fills both: the first 32 bytes are the key, the next 16 the IV.
    std::uint8_t derived[KEY_BYTES + IV_BYTES];
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), PBKDF2_ITERATIONS, EVP_sha1(), sizeof derived,
                          derived) != 1) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, derived, derived + KEY_BYTES,
                                      encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds up to one 16-byte block, even to input that already fills its blocks: 32 bytes
    // become 48.
    Bytes output(input.size() + IV_BYTES);
    int length = 0;
    int finalLength = 0;
    // The final call writes behind what the update produced, hence the offset. When deciphering it
    // also checks the padding, which is where a wrong phrase normally shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &length, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + length, &finalLength) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(length + finalLength));
    return output;
}

}  // namespace

std::string Encrypt(std::string_view clearText, std::string_view passPhrase,
                    std::span<const std::uint8_t> salt) {
    const std::optional<Bytes> cipher = RunCipher(Utf8ToUtf16Le(clearText), passPhrase, salt, true);
    // An empty result can only mean failure, since padding makes even empty text fill one block.
    if (!cipher) return {};
    // The extra byte is for the null character EVP_EncodeBlock appends: 16 cipher bytes need 24
    // characters, so 25 are reserved and the resize cuts back to 24.
    std::string text(4 * ((cipher->size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), cipher->data(),
                                       static_cast<int>(cipher->size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Each nullopt return sets the problem; on success it is left untouched.
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                   std::span<const std::uint8_t> salt, std::string& problem) {
    std::string base64(cipherText);
    // Base64 has no spaces, so one is taken for a '+' that was changed on the way, as form
    // decoding does.
    std::replace(base64.begin(), base64.end(), ' ', '+');
    if (base64.empty() || base64.size() % 4 != 0) {
        problem = "the text is not Base64 (its length is not a multiple of 4)";
        return std::nullopt;
    }
    Bytes cipher(base64.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                        static_cast<int>(base64.size()));
    if (decoded < 0) {
        problem = "the text is not Base64";
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the bytes that '=' padding stands for; drop them.
    const std::size_t padding = base64.ends_with("==") ? 2 : base64.ends_with('=') ? 1 : 0;
    // 24 characters ending in "==" decode to 18 bytes, of which 16 are real. Left in, the extra
    // zeros would break the cipher's whole-block length.
    cipher.resize(static_cast<std::size_t>(decoded) - padding);
    const std::optional<Bytes> clear = RunCipher(cipher, passPhrase, salt, false);
    if (!clear) {
        problem = "the text does not decipher with this pass phrase";
        return std::nullopt;
    }
    return Utf16LeToUtf8(*clear);
}

}  // namespace game::serializer_cipher
