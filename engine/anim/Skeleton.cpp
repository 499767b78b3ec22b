/*
 * Holds a skeleton's pose and turns local bone values into world transforms. The constructor
 * copies the bone and slot layout from the shared data; later calls reset the pose, choose skins
 * or attachments, and UpdateWorldTransform must run after local changes before world values are
 * read. Slots keep an attachment name beside the resolved pointer, so a skin change can look the
 * same name up again.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// (a, c) is where the bone's x axis points, so a = 0, c = 1 gives 90. The result lies within -180
// to 180.
float Bone::WorldRotation() const { return std::atan2(c, a) * Mathf::Rad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  for (auto& b : data_->Bones()) {
    Bone bone;
    // Points into the shared data, which data_ keeps alive as long as the skeleton.
    bone.data = &b;
    bone.parent = b.parent;
    bones_.push_back(bone);
  }
  for (auto& s : data_->Slots()) {
    Slot slot;
    slot.data = &s;
    slots_.push_back(slot);
    baseAttachments_.push_back(s.attachment);
  }
  // Needs baseAttachments_ filled, since the slot reset reads it by slot index.
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  for (auto& b : bones_)
    if (b.data->name == name) return &b;
  return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) {
  for (auto& s : slots_)
    if (s.data->name == name) return &s;
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data->color;
    // Uses the base name rather than the one in the data, so a choice made with SetAttachment
    // survives the reset.
    s.attachmentName = baseAttachments_[i];
    s.attachment = s.attachmentName.empty() ? nullptr : GetAttachment(static_cast<int>(i), s.attachmentName);
  }
}

const AttachmentData* Skeleton::GetAttachment(int slot, const std::string& name) const {
  if (const SkinData* skin = data_->FindSkin(skin_))
    if (const AttachmentData* a = skin->Find(slot, name)) return a;
  // A skin need only hold what differs; whatever it lacks comes from the default skin.
  if (const SkinData* def = data_->DefaultSkin())
    if (const AttachmentData* a = def->Find(slot, name)) return a;
  return nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
  if (!data_->FindSkin(name)) {
    Log::Errorf("Skeleton '{}' has no skin '{}'", data_->Name(), name);
    return false;
  }
  skin_ = name;
  // Slots keep their attachment names and show the new skin's versions.
  for (size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = slots_[i].attachmentName.empty() ? nullptr : GetAttachment(static_cast<int>(i), slots_[i].attachmentName);
  return true;
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
  int i = data_->FindSlot(slot);
  if (i < 0) {
    Log::Errorf("Skeleton '{}' has no slot '{}'", data_->Name(), slot);
    return false;
  }
  // Both checks come before any change, so a failed call leaves the slot as it was. An empty name
  // is valid and hides the slot.
  if (!attachment.empty() && !GetAttachment(i, attachment)) {
    Log::Errorf("Skeleton '{}': slot '{}' has no attachment '{}'", data_->Name(), slot, attachment);
    return false;
  }
  baseAttachments_[static_cast<size_t>(i)] = attachment;
  slots_[static_cast<size_t>(i)].attachmentName = attachment;
  slots_[static_cast<size_t>(i)].attachment = attachment.empty() ? nullptr : GetAttachment(i, attachment);
  return true;
}

void Skeleton::UpdateWorldTransform() {
  // A single pass works only if parents precede their children in bones_; otherwise a child would
  // use its parent's transform from the previous update.
  for (auto& b : bones_) {
    float r = b.rotation * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Local matrix: rotation times scale, so scaleX stretches the bone's own x axis and scaleY its
    // y axis.
    float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
    if (b.parent < 0) {
      // The root carries the skeleton's own flip or scale.
      b.a = la * scaleX_;
      b.b = lb * scaleX_;
      b.c = lc * scaleY_;
      b.d = ld * scaleY_;
      b.worldX = b.x * scaleX_;
      b.worldY = b.y * scaleY_;
      continue;
    }
    const Bone& p = bones_[static_cast<size_t>(b.parent)];
    // Parent matrix times local matrix. With a parent at (10, 0) turned by 90 degrees (a 0, b -1,
    // c 1, d 0), a child at x = 5 lands at (10, 5).
    b.a = p.a * la + p.b * lc;
    b.b = p.a * lb + p.b * ld;
    b.c = p.c * la + p.d * lc;
    b.d = p.c * lb + p.d * ld;
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
  }
}

}  // namespace engine
