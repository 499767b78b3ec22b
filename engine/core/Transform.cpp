/*
 * Stores position, rotation and scale relative to the parent and derives world values from them on
 * demand. World setters convert into the parent's space first, and every change ends in MarkDirty
 * so that cached matrices are rebuilt at the next read. The hierarchy code keeps parent_, the
 * parent's children_, the scene's root list and each object's scene_ in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Finite.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform)

void Transform::MarkDirty() {
  // Goes through the whole subtree, because each descendant's cached matrix includes this one. It
  // does not stop at children that are already dirty, so version_ rises on every change above
  // them.
  dirty_ = true;
  ++version_;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  if (!IsFinite(p)) return RejectNonFinite("Transform.SetLocalPosition", Name());
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Normalised before the check, so the value tested is exactly the one stored.
  Quaternion n = q.Normalized();
  if (!IsFinite(n)) return RejectNonFinite("Transform.SetLocalRotation", Name());
  localRotation_ = n;
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  if (!IsFinite(s)) return RejectNonFinite("Transform.SetLocalScale", Name());
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // A dirty parent rebuilds itself first through the same call. The local matrix stands on the
    // right, so it applies before the parent's.
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::Position() const {
  if (!parent_) return localPosition_;
  const Matrix4x4& m = LocalToWorldMatrix();
  return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void Transform::SetPosition(Vector3 p) {
  // Checked after the conversion too: under a parent scaled to nothing there is no local point.
  Vector3 local = parent_ && IsFinite(p) ? parent_->InverseTransformPoint(p) : p;
  if (!IsFinite(local)) return RejectNonFinite("Transform.SetPosition", Name());
  localPosition_ = local;
  MarkDirty();
}

Quaternion Transform::Rotation() const { return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_; }

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so local is the parent's inverse * world: a parent at 90
  // degrees about z and a wanted 120 give a local 30.
  Quaternion local = parent_ ? (parent_->Rotation().Inverse() * q).Normalized() : q.Normalized();
  if (!IsFinite(local)) return RejectNonFinite("Transform.SetRotation", Name());
  localRotation_ = local;
  MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  Vector3 localP = parent_ && IsFinite(p) ? parent_->InverseTransformPoint(p) : p;
  Quaternion localQ = parent_ ? (parent_->Rotation().Inverse() * q).Normalized() : q.Normalized();
  // Both parts are checked before either is stored, so a bad rotation cannot leave the object half
  // moved.
  if (!IsFinite(localP) || !IsFinite(localQ)) return RejectNonFinite("Transform.SetPositionAndRotation", Name());
  localPosition_ = localP;
  localRotation_ = localQ;
  MarkDirty();
}

// Multiplies scales per axis up the chain and ignores rotation: (2, 1, 1) under (3, 1, 1) gives
// (6, 1, 1) even if the child is turned.
Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::Translate(Vector3 d, bool world) {
  if (world) SetPosition(Position() + d);
  else SetPosition(Position() + TransformDirection(d));
}

void Transform::Rotate(Vector3 e, bool world) {
  Quaternion q = Quaternion::Euler(e);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (world) SetRotation(q * Rotation());
  else SetLocalRotation(localRotation_ * q);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Errorf("Child index {} out of range on '{}' ({} children)", index, Name(), ChildCount());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// Takes one path segment per turn: "Hull/Sail" finds Hull among the children, then Sail below it.
// An empty path returns this transform. The first child with a matching name is final: if a second
// Hull holds the Sail, the result is null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->Name() == part) { next = c; break; }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child here. SetParent relies on that to refuse parenting an object
// to itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Leaves the object in neither a child list nor the root list, with scene_ unchanged; the caller
// must place it again.
void Transform::DetachFromParent() {
  GameObject* go = GetGameObject();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
  } else if (go->scene_) {
    go->scene_->RemoveRoot(go);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* go = GetGameObject();
  if (parent && parent->IsChildOf(this)) {
    Log::Errorf("Cannot parent '{}' under its own descendant '{}'", Name(), parent->Name());
    return;
  }
  // World values must be read before detaching, since they are computed through the old parent.
  Vector3 wp = Position();
  Quaternion wr = Rotation();
  Vector3 ws = LossyScale();
  DetachFromParent();
  // Unparented objects stay in their scene; parented ones join the parent's.
  Scene* newScene = parent ? parent->GetGameObject()->scene_ : go->scene_;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else if (newScene) {
    newScene->AddRoot(go);
  }
  // The whole subtree changes scene along with its top, or descendants would still point at the
  // old one.
  if (newScene != go->scene_) {
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->GetGameObject()->scene_ = newScene;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
    localRotation_ = parent ? (parent->Rotation().Inverse() * wr).Normalized() : wr;
    if (parent) {
      Vector3 ps = parent->LossyScale();
      // A zero parent scale keeps the world value instead of dividing: 6 under 3 gives 2, 6 under
      // 0 stays 6.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      localScale_ = ws;
    }
  }
  MarkDirty();
  go->RefreshActive();
}

int Transform::SiblingIndex() const {
  if (parent_) {
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  GameObject* go = GetGameObject();
  if (!go->scene_) return 0;
  auto& r = go->scene_->Roots();
  return static_cast<int>(std::find(r.begin(), r.end(), go) - r.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after removal: moving A to 2 in [A, B, C] clamps against [B, C] and
    // gives [B, C, A].
    int i = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, item);
  };
  if (parent_) move(parent_->children_, this);
  else if (GetGameObject()->scene_) GetGameObject()->scene_->MoveRoot(GetGameObject(), index);
}

// For a child, the huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
