// Draws a skeleton in its setup pose (or whatever pose it was given) as a mesh renderer: every slot's
// attachment is a quad of the skeleton's atlas, in slot order, tinted by the skeleton and slot colours.
// Being a MeshRenderer, its material (default: "Spine/Skeleton" on the atlas) and sorting settings
// work as for any mesh.
//
// Designer fields: "skeletonDataAsset" ("Animations/NAME"), "initialSkinName" ("default"),
// "color" (the skeleton's starting tint).
#pragma once
#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class AnimationModule;

class SkeletonRenderer : public MeshRenderer {
  ENGINE_COMPONENT(SkeletonRenderer, MeshRenderer)
 public:
  static void Reflect(TypeBuilder<SkeletonRenderer>& t);
  SkeletonRenderer();
  ~SkeletonRenderer() override;

  const std::shared_ptr<SkeletonData>& SkeletonDataAsset() const { return data_; }
  void SetSkeletonDataAsset(std::shared_ptr<SkeletonData> d);
  const std::string& InitialSkinName() const { return initialSkinName_; }
  void SetInitialSkinName(std::string s) { initialSkinName_ = std::move(s); }
  // Rebuilds the skeleton from its data (setup pose, initial skin); with overwrite even when it exists.
  virtual void Initialize(bool overwrite);
  // Null until initialised with data.
  Skeleton* GetSkeleton() { return skeleton_.get(); }
  bool Valid() const { return skeleton_ != nullptr; }

  // World position of a bone (attach points); the object's position (and a log line) when unknown.
  Vector3 BoneWorldPosition(const std::string& bone);
  // Shorthand for the skeleton's tint.
  void SetColor(Color c);
  Color GetColor() const;

  // Writes the current pose into the mesh (the animation module does this after posing).
  void RebuildMesh();

  void Awake() override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

  std::shared_ptr<SkeletonData> DataForField() const { return data_; }
  void Reinitialize() { Initialize(true); }

  std::shared_ptr<SkeletonData> data_;
  std::string initialSkinName_ = "default";
  Color startColor_ = Color::White();
  std::unique_ptr<Skeleton> skeleton_;
  std::shared_ptr<Mesh> mesh_;
  AnimationModule* animModule_ = nullptr;
};

}  // namespace engine
