// Shaders by name. Drawing runs on the CPU pipeline, so a shader is an effect recipe the batch builder
// applies: a tint, a blend mode, and for some an effect on the texture.
//
// Built in:
//   "Sprites/Default", "Spine/Skeleton", "Unlit/Transparent", "Unlit/Texture" (opaque)  tint by "_Color"
//   "Particles/Additive", "Mobile/Particles/Additive"                                  additive blending
//   "Custom/Dissolve"   "_Destroyer_Value_1" in [0, 1] eats the picture through noise, with a glowing
//                       rim ("_EdgeColor", "_EdgeWidth"); "_SpriteFade" multiplies its alpha
//   "Custom/Stroke"     inner outline of "_StrokeWidth" texels (default 2) in "_StrokeColor"
//   "Custom/Metaball"   cut-out of a blurred picture: alpha above "_Cutoff" (0.5) gives "_Color",
//                       above "_StrokeCutoff" (0.25) gives "_StrokeColor", below is clear
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class BlendMode { Alpha = 0, Additive = 1, Opaque = 2 };
enum class ShaderEffect { Tint = 0, Dissolve = 1, Stroke = 2, Cutout = 3 };

class Shader {
 public:
  Shader(std::string name, ShaderEffect effect, BlendMode blend) : name_(std::move(name)), effect_(effect), blend_(blend) {}

  // The shader registered under the name, or null (with a log line naming it).
  static std::shared_ptr<Shader> Find(const std::string& name);
  // Adds or replaces a shader by name.
  static void Register(std::shared_ptr<Shader> shader);
  // "Sprites/Default".
  static const std::shared_ptr<Shader>& Default();
  static std::vector<std::string> Names();

  const std::string& Name() const { return name_; }
  ShaderEffect Effect() const { return effect_; }
  BlendMode Blend() const { return blend_; }

 private:
  std::string name_;
  ShaderEffect effect_;
  BlendMode blend_;
};

}  // namespace engine
