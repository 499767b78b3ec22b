// Checks of programmer misuse: a dead Ref dereferenced, a component list changed while the engine
// walks it, a physics step asked for inside a contact callback, DestroyImmediate of an object while
// it is being destroyed. They are compiled in only where ENGINE_ASSERTS is defined (the test build);
// elsewhere the code after them logs and falls back as before. Faults in content (scenes, templates,
// files) are never asserted: they log and fall back in every build.
#pragma once
#include <functional>

namespace engine {

struct AssertFailure {
  const char* condition;
  const char* message;
  const char* file;
  int line;
};

// Called when an assert fails. The default one logs the failure and aborts; a handler that returns
// lets the code go on to its fallback (tests record failures that way).
using AssertHandler = std::function<void(const AssertFailure&)>;
// Installs a handler (an empty one restores the default) and returns the one it replaced.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(const char* condition, const char* message, const char* file, int line);

#ifdef ENGINE_ASSERTS
inline constexpr bool kAssertsEnabled = true;
#else
inline constexpr bool kAssertsEnabled = false;
#endif

}  // namespace engine

#ifdef ENGINE_ASSERTS
#define ENGINE_ASSERT(cond, msg) ((cond) ? (void)0 : ::engine::AssertFailed(#cond, msg, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(cond, msg) ((void)0)
#endif
