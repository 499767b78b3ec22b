// The floating bodies inside a water's trigger, with their floating markers.
//
// One entry per body, counting the trigger overlaps that brought it in (a body with two colliders,
// or one overlapping two trigger colliders of the water, overlaps more than once). A body leaves
// only when its last overlap ends, so it never loses its buoyancy while part of it is still in the
// water. Entries whose body or marker died are dropped.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// A point fixed to `body`'s object, read from the transforms (`drawn`), moved onto the body's
// simulated pose. Interpolated bodies are drawn up to a step behind the simulation; a buoyancy
// force taken from the drawn pose lags the motion it pushes and feeds the bobbing it should damp.
inline engine::Vector2 OnSimulatedPose(const engine::Rigidbody2D& body, engine::Vector3 drawn) {
  const engine::Transform* t = body.GetTransform();
  const engine::Vector3 local = t->Rotation().Inverse() * (drawn - t->Position());
  return body.GetRelativePoint({local.x, local.y});
}

template <class Marker>
class FloatingList {
 public:
  struct Entry {
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<Marker> marker;
    int overlaps = 0;
  };

  // Counts one more overlap of `body`; true when it was not in the list before.
  bool Enter(engine::Rigidbody2D* body, Marker* marker) {
    DropDead();
    if (Entry* e = Find(body)) {
      ++e->overlaps;
      return false;
    }
    entries_.push_back({body, marker, 1});
    return true;
  }
  // Counts one overlap fewer; true when the body's last overlap ended and it left the list.
  bool Exit(engine::Rigidbody2D* body) {
    DropDead();
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].body.Get() != body) continue;
      if (--entries_[i].overlaps > 0) return false;
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    return false;
  }
  bool Contains(const engine::Rigidbody2D* body) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.body.Get() == body; });
  }
  int Overlaps(const engine::Rigidbody2D* body) const {
    for (auto& e : entries_)
      if (e.body.Get() == body) return e.overlaps;
    return 0;
  }
  void DropDead() {
    std::erase_if(entries_, [](const Entry& e) { return !e.body || !e.marker; });
  }
  // Live entries (call DropDead first to be sure every one is alive).
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  Entry* Find(const engine::Rigidbody2D* body) {
    for (auto& e : entries_)
      if (e.body.Get() == body) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
};

}  // namespace game
