/*
 * Counts refused values across all callers and logs only the first twenty.
 */
#include "engine/core/Finite.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

void RejectNonFinite(std::string_view call, std::string_view object) {
  constexpr int kLines = 20;
  static std::atomic<int> written{0};
  // Atomic, so each call gets its own n; n = 19 carries the closing note.
  int n = written++;
  if (n < kLines)
    Log::Errorf("{} on '{}': not a finite value; ignored{}", call, object,
                n == kLines - 1 ? " (further ones are not logged)" : "");
}

}  // namespace engine
