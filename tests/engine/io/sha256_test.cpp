/*
 * Checks Sha256::Hex against known digests, from empty input to a million bytes, and checks the
 * form of its output.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Sha256.h"

namespace engine {
namespace {

struct Vector {
  std::string input;
  const char* hex;
};

TEST(Sha256, KnownVectorsInLowerCaseHex) {
  const Vector cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // UTF-8 text is hashed as its bytes: "中" is E4 B8 AD.
      {"\xE4\xB8\xAD", "a567bdaa11367f260f0708391f4d10766b5962f565d9e432f17981a3584fe1e2"},
  };
  // The message gives the input's size rather than its text, as one case is a million characters
  // long.
  for (auto& c : cases) EXPECT_EQ(Sha256::Hex(c.input), c.hex) << "input of " << c.input.size() << " bytes";
}

TEST(Sha256, CacheNamesOfUrlsAreSixtyFourHexDigits) {
  std::string hex = Sha256::Hex("https://example.org/json/adconfig.json");
  ASSERT_EQ(hex.size(), 64u);
  // Upper-case digits fail here too, so a name built from the digest has one spelling only.
  for (char ch : hex) EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << hex;
}

}  // namespace
}  // namespace engine
