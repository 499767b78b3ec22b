// A skeleton's current pose: bone transforms (local and world, in the skeleton's own space), slot
// colours and attachments, the skin, and a tint over everything.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  // Local pose.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World affine in skeleton space: [a b; c d] plus (worldX, worldY).
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  // World rotation in degrees (counter-clockwise).
  float WorldRotation() const;
  Vector2 LocalToWorld(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
};

struct Slot {
  const SlotData* data = nullptr;
  Color color = Color::White();
  const AttachmentData* attachment = nullptr;
  std::string attachmentName;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  std::vector<Bone>& Bones() { return bones_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  std::vector<Slot>& Slots() { return slots_; }
  const std::vector<Slot>& Slots() const { return slots_; }

  // Null (no log) when absent; callers that need the bone log.
  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Attachments come from this skin, then the default skin. False (and a log line) for an unknown skin.
  bool SetSkin(const std::string& name);
  const std::string& SkinName() const { return skin_; }
  // The attachment a slot shows while no animation keys it; empty name for none.
  bool SetAttachment(const std::string& slot, const std::string& attachment);
  // Looks an attachment up in the current skin, then the default skin.
  const AttachmentData* GetAttachment(int slot, const std::string& name) const;
  // What SetAttachment chose (or the setup attachment): animations start from it each frame.
  const std::string& BaseAttachment(int slot) const { return baseAttachments_[static_cast<size_t>(slot)]; }

  // Tint over the whole skeleton (the "_Color" of every vertex).
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  void SetScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }

  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<std::string> baseAttachments_;
  std::string skin_ = "default";
  Color color_ = Color::White();
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
