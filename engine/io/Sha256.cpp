/*
 * Computes SHA-256 through OpenSSL's EVP interface and writes digests as hex; the text overloads
 * all end in the byte-span Hash.
 */
#include "engine/io/Sha256.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::Sha256 {

Digest Hash(std::span<const uint8_t> bytes) {
  Digest out{};
  // The unique_ptr frees the context on every path, including a failed step.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned int len = 0;
  // EVP only fails on allocation; a zero digest then is still a valid, if useless, cache name.
  if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1 &&
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) == 1)
    EVP_DigestFinal_ex(ctx.get(), out.data(), &len);
  return out;
}

// Views the characters as bytes without copying; no terminator is hashed.
Digest Hash(std::string_view text) {
  return Hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first, so 0xA3 gives "a3".
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

std::string Hex(std::string_view text) {
  Digest d = Hash(text);
  return ToHex(d);
}

}  // namespace engine::Sha256
