/*
 * Wires the platform services to one engine, choosing from its headless option whether links are
 * recorded or opened, and runs their per-frame work.
 */
#include "engine/platform/PlatformModule.h"

#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER_MODULE(PlatformModule, 10)

PlatformModule::PlatformModule(Engine& e)
    : urls_(e.Options().headless ? UrlOpener::Mode::Record : UrlOpener::Mode::Desktop) {
  service_.Take(e.Services().platform, this);
}

void PlatformModule::Poll(Engine&) {
  messages_.Deliver();
  review_.Poll();
  urls_.Reap();
}


}  // namespace engine
