// The outcome of a mirrored JSON download (MgrData::LoadJson).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct JsonRaceResult {
  // 200: a fresh body; 304: the cached body, confirmed by a server; -1: failure.
  int32_t statusCode = -1;
  // The body; empty on failure.
  std::vector<uint8_t> bytes;
  // Validators of the body handed over.
  std::string etag;
  std::string lastModified;
  // The base URL of the server that answered (the requested URL without the relative path); the
  // feed's images are fetched from the same base.
  std::string finalUrl;

  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace game
