// SHA-256 digests (OpenSSL EVP).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

namespace Sha256 {
using Digest = std::array<uint8_t, 32>;
// Digest of raw bytes.
Digest Hash(std::span<const uint8_t> bytes);
// Digest of a string's bytes (UTF-8 text is hashed as it is stored).
Digest Hash(std::string_view text);
// 64 lower-case hex digits of the digest of `text`.
std::string Hex(std::string_view text);
// Lower-case hex of any byte string.
std::string ToHex(std::span<const uint8_t> bytes);
}  // namespace Sha256

}  // namespace engine
