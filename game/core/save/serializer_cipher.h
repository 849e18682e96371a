#pragma once
/// The serializer's text cipher: text as UTF-16LE bytes, a key and IV from PBKDF2-HMAC-SHA1 (1000
/// iterations) over the UTF-8 pass phrase and a salt, AES-256-CBC with PKCS#7 padding, standard Base64.
/// The same bytes as .NET's Rfc2898DeriveBytes + Aes give, so either side reads the other's text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::serializer_cipher {

/// Base64 of the enciphered text. `clearText` is UTF-8; malformed sequences become U+FFFD.
std::string Encrypt(std::string_view clearText, std::string_view passPhrase,
                    std::span<const std::uint8_t> salt);

/// The clear text (UTF-8), after turning every ' ' into '+' (a Base64 text that went through a URL query).
/// nullopt with a reason in `problem` when the text is not Base64 or does not decipher with this phrase.
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                   std::span<const std::uint8_t> salt, std::string& problem);

}  // namespace game::serializer_cipher
