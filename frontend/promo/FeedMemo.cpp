/*
 * Answers a repeated feed body from memory by comparing its size and SHA-256 digest with the last
 * one, and parses when either differs.
 */
#include "frontend/promo/FeedMemo.h"

#include <string_view>

#include "engine/core/Log.h"

namespace game {

const std::optional<AdMessage>& FeedMemo::Read(std::span<const uint8_t> body) {
  const engine::Sha256::Digest digest = engine::Sha256::Hash(body);
  if (held_ && body.size() == size_ && digest == digest_) {
    if (!message_) engine::Log::Error(error_);
    // The reference points at the member, so a later parse or Clear changes what the caller sees.
    return message_;
  }
  ++parses_;
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  error_.clear();
  message_ = AdFeed::ParseAdMessage(text, &error_);
  if (!message_) engine::Log::Error(error_);
  held_ = true;
  size_ = body.size();
  digest_ = digest;
  return message_;
}

void FeedMemo::Clear() {
  held_ = false;
  size_ = 0;
  digest_ = {};
  message_.reset();
  error_.clear();
  parses_ = 0;
}

}  // namespace game
