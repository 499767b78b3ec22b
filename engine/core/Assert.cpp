/*
 * Keeps one assert handler for the whole program; a failed check goes to it, or is logged and
 * aborts when none is set.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first use, so an assert during static initialisation already finds it.
AssertHandler& Handler() {
  static AssertHandler h;
  return h;
}
}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  AssertHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  AssertFailure f{condition, message, file, line};
  if (Handler()) {
    // Copied first: a handler may replace itself.
    AssertHandler h = Handler();
    h(f);
    return;
  }
  Log::Errorf("Assertion failed: {} ({}) at {}:{}", message, condition, file, line);
  std::abort();
}

}  // namespace engine
