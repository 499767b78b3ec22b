/*
 * Gives each Object a slot and generation at construction and retires the pair at destruction, so
 * handles holding the old pair read as dead.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::vector<uint32_t> g_free;
size_t g_live = 0;
}  // namespace

std::vector<uint32_t>& ObjectRegistry::Generations() {
  // Slot 0 is never used so that a default Ref (slot 0, gen 0) is always dead.
  static std::vector<uint32_t> gens{0xFFFFFFFFu};
  return gens;
}

void ObjectRegistry::Register(Object* o) {
  auto& g = Generations();
  if (!g_free.empty()) {
    // The generation was already raised when this slot was freed.
    o->slot_ = g_free.back();
    g_free.pop_back();
  } else {
    o->slot_ = static_cast<uint32_t>(g.size());
    g.push_back(1);
  }
  o->gen_ = g[o->slot_];
  ++g_live;
}

void ObjectRegistry::Unregister(Object* o) {
  auto& g = Generations();
  // A pair that no longer matches is ignored, so no slot is freed twice.
  if (o->slot_ == 0 || o->slot_ >= g.size() || g[o->slot_] != o->gen_) return;
  uint32_t next = g[o->slot_] + 1;
  // Skips 0, the generation of an empty Ref, and slot 0's reserved marker.
  if (next == 0 || next == 0xFFFFFFFFu) next = 1;
  g[o->slot_] = next;
  g_free.push_back(o->slot_);
  --g_live;
}

size_t ObjectRegistry::LiveCount() { return g_live; }

Object::Object() { ObjectRegistry::Register(this); }
Object::~Object() { ObjectRegistry::Unregister(this); }

}  // namespace engine
