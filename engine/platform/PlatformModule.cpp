#include "engine/platform/PlatformModule.h"

#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER_MODULE(PlatformModule, 10)

PlatformModule::PlatformModule(Engine& e)
    : urls_(e.Options().headless ? UrlOpener::Mode::Record : UrlOpener::Mode::Desktop) {}

void PlatformModule::Poll(Engine&) {
  messages_.Deliver();
  review_.Poll();
  urls_.Reap();
}

PlatformModule* PlatformModule::Get() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<PlatformModule>() : nullptr;
}

}  // namespace engine
