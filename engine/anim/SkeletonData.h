// Skeleton data: our own cut-out format, JSON under assets/Resources/Animations/NAME.json.
//
// {"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 1, "x": 0, "y": 1,
//             "rotation": 0, "scaleX": 1, "scaleY": 1}],
//  "slots": [{"name": "arm", "bone": "arm", "color": "#FFFFFF", "attachment": "arm"}],   // draw order
//  "skins": {"default": {"arm": {"arm": {"shape": "capsule", "size": [0.3, 1], "color": "#FFCC99",
//                                         "x": 0, "y": 0.5, "rotation": 0, "scaleX": 1, "scaleY": 1}}}},
//  "events": {"step": {"int": 0, "float": 0, "string": ""}},
//  "animations": {"wave": {
//     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40, "curve": "stepped"}],
//                       "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
//     "slots": {"arm": {"color": [{"time": 0, "color": "#FFFFFF"}], "attachment": [{"time": 0, "name": null}]}},
//     "events": [{"time": 0.5, "name": "step"}]}}}
//
// Attachments are generated shapes (ShapeRaster keys) or pictures: {"sprite": "Textures/hat",
// "size": [w, h]}. Bone values are relative to the parent; animation values are relative to the
// setup pose (rotation and translation added, scale multiplied); curves are "linear" (default),
// "stepped" or a bezier [cx1, cy1, cx2, cy2]. Every attachment is packed into one atlas texture.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class Material;
class Sprite;

struct SkeletonCurve {
  enum Kind { Linear = 0, Stepped = 1, Bezier = 2 } kind = Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // Eased fraction between two keys.
  float Apply(float t) const;
};

struct BoneData {
  std::string name;
  int parent = -1;
  float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // setup attachment; empty for none
};

struct AttachmentData {
  std::string name;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 1, height = 1;
  Color color = Color::White();  // multiplies picture attachments (shapes have theirs baked in)
  Rect uv;                        // in the atlas, v up
};

struct SkinData {
  std::string name;
  // (slot index, attachment name) -> attachment
  std::map<std::pair<int, std::string>, AttachmentData> attachments;
  const AttachmentData* Find(int slot, const std::string& name) const;
};

struct SkeletonEventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// An event as raised by an animation (the keyframe's values, else the event's defaults).
struct SkeletonEvent {
  const SkeletonEventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  const std::string& Name() const;
};

struct AnimationData {
  struct RotateKey { float time; float angle; SkeletonCurve curve; };
  struct VecKey { float time; float x, y; SkeletonCurve curve; };
  struct ColorKey { float time; Color color; SkeletonCurve curve; };
  struct AttachmentKey { float time; std::string name; };
  struct BoneTimeline {
    int bone;
    std::vector<RotateKey> rotate;
    std::vector<VecKey> translate, scale;
  };
  struct SlotTimeline {
    int slot;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
  };
  struct EventKey { float time; int event; int intValue; float floatValue; std::string stringValue; };

  std::string name;
  float duration = 0;  // the last key's time
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // by time
};

// Finds the picture a "sprite" attachment names (the resource loader passes its own cache).
using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

class SkeletonData {
 public:
  // Parses the format above; on failure returns null and sets `error`. Without `sprites`, an
  // attachment that names a sprite fails to parse.
  static std::shared_ptr<SkeletonData> Parse(const std::string& json, const std::string& name, std::string* error,
                                             const SpriteLookup& sprites = {});

  const std::string& Name() const { return name_; }
  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  const std::vector<SkinData>& Skins() const { return skins_; }
  const std::vector<AnimationData>& Animations() const { return animations_; }
  const std::vector<SkeletonEventData>& Events() const { return events_; }
  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const SkinData* FindSkin(const std::string& name) const;
  const SkinData* DefaultSkin() const { return FindSkin("default"); }
  const AnimationData* FindAnimation(const std::string& name) const;
  // Duration of an animation in seconds; 0 (and a log line) for an unknown name.
  float AnimationDuration(const std::string& name) const;
  // Every attachment packed into one picture.
  const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
  // A shared "Spine/Skeleton" material on the atlas.
  const std::shared_ptr<Material>& DefaultMaterial() const { return material_; }

 private:
  // One section of the document each; they throw on a fault (caught by Parse).
  void ParseBones(const nlohmann::json& j);
  void ParseSlots(const nlohmann::json& j);
  void ParseSkins(const nlohmann::json& j, const SpriteLookup& sprites);
  void ParseEvents(const nlohmann::json& j);
  void ParseAnimations(const nlohmann::json& j);
  void ParseBoneTimelines(const nlohmann::json& bones, const std::string& where, AnimationData& ad) const;
  void ParseSlotTimelines(const nlohmann::json& slots, const std::string& where, AnimationData& ad) const;
  void ParseEventKeys(const nlohmann::json& keys, const std::string& where, AnimationData& ad) const;

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<AnimationData> animations_;
  std::vector<SkeletonEventData> events_;
  std::shared_ptr<Texture> atlas_;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
