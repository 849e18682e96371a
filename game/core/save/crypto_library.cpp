// libcrypto is opened when a save is first enciphered or deciphered (engine/core/lazy_library.h): most
// headless runs save nothing and never load it.
#ifndef __EMSCRIPTEN__

#include <openssl/evp.h>

#include "engine/core/lazy_library.h"

namespace {

// The one library object that the function definitions below are tied to. The name carries the
// major version, so these definitions expect the interface of libcrypto 3.
engine::LazyLibrary crypto("libcrypto.so.3");

}  // namespace

// Each entry gives the library object, the return type, the function name, its parameter list and
// the same parameters again as an argument list. The parentheses keep the commas of a list inside
// one macro argument. The two lists must agree in order: swapping key and iv in the second would
// still compile, as both are const unsigned char pointers. The signatures repeat those declared by
// openssl/evp.h and have to stay in step with that header.
CR_LAZY_FUNCTION(crypto, EVP_CIPHER_CTX*, EVP_CIPHER_CTX_new, (void), ())
CR_LAZY_FUNCTION(crypto, void, EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX * context), (context))
CR_LAZY_FUNCTION(crypto, const EVP_CIPHER*, EVP_aes_256_cbc, (void), ())
CR_LAZY_FUNCTION(crypto, const EVP_MD*, EVP_sha1, (void), ())
CR_LAZY_FUNCTION(crypto, int, EVP_CipherInit_ex,
                 (EVP_CIPHER_CTX * context, const EVP_CIPHER* cipher, ENGINE* engine, const unsigned char* key,
                  const unsigned char* iv, int encipher),
                 (context, cipher, engine, key, iv, encipher))
CR_LAZY_FUNCTION(crypto, int, EVP_CipherUpdate,
                 (EVP_CIPHER_CTX * context, unsigned char* out, int* outLength, const unsigned char* in,
                  int inLength),
                 (context, out, outLength, in, inLength))
CR_LAZY_FUNCTION(crypto, int, EVP_CipherFinal_ex, (EVP_CIPHER_CTX * context, unsigned char* out, int* outLength),
                 (context, out, outLength))
CR_LAZY_FUNCTION(crypto, int, EVP_EncodeBlock, (unsigned char* to, const unsigned char* from, int length),
                 (to, from, length))
CR_LAZY_FUNCTION(crypto, int, EVP_DecodeBlock, (unsigned char* to, const unsigned char* from, int length),
                 (to, from, length))
CR_LAZY_FUNCTION(crypto, int, PKCS5_PBKDF2_HMAC,
                 (const char* password, int passwordLength, const unsigned char* salt, int saltLength,
                  int iterations, const EVP_MD* digest, int keyLength, unsigned char* out),
                 (password, passwordLength, salt, saltLength, iterations, digest, keyLength, out))

#endif
