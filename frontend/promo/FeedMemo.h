// The last promotion feed read, kept with its body's size and digest. The corner reads its feed
// again at every rotation; a server that sends no validators answers with the whole body each
// time, and parsing a body of megabytes again cost the title a stall per rotation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Sha256.h"
#include "frontend/promo/AdFeed.h"

namespace game {

class FeedMemo {
 public:
  // The message of `body`, parsed only when the body differs from the last one read. A body that
  // could not be read is kept as such too, and its error is logged again as on a fresh read.
  const std::optional<AdMessage>& Read(std::span<const uint8_t> body);
  // How many bodies were parsed since the start or the last Clear.
  int Parses() const { return parses_; }
  void Clear();

 private:
  bool held_ = false;
  size_t size_ = 0;
  engine::Sha256::Digest digest_{};
  std::optional<AdMessage> message_;
  std::string error_;
  int parses_ = 0;
};

}  // namespace game
