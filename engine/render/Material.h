// Materials: a named shader plus a property bag (floats, colours, textures).
//
// Renderers share materials; Renderer::GetMaterial() gives the renderer its own copy first, as game
// code expects of "material" versus "sharedMaterial". Resource paths "Materials/NAME" load
// assets/Resources/Materials/NAME.json; scene fields also take the same object inline:
//   {"shader": "Custom/Dissolve", "floats": {"_Destroyer_Value_1": 0}, "colors": {"_Color": "#FFFFFF"},
//    "textures": {"_MainTex": "Textures/boat"}}
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
 public:
  // A material on `shader` (the default sprite shader when null).
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  Material(const Material& other);
  Material& operator=(const Material&) = delete;
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  // A null shader is refused with a log line (the material keeps its shader).
  void SetShader(std::shared_ptr<Shader> shader);

  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name, float fallback = 0) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  void SetColor(const std::string& name, Color c);
  // Unset colours read as white.
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  // "_Color", the tint every shader applies.
  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  // "_MainTex".
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  bool HasProperty(const std::string& name) const;

  // Bumped by every change.
  uint32_t Version() const { return version_; }

  // What the pipeline draws for `source` (null means untextured) under this material's shader.
  struct Resolved {
    const Texture* texture = nullptr;
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;
  };
  Resolved Resolve(const Texture* source) const;

  // Reads the JSON form above; returns an error message or empty. `loadTexture` resolves paths.
  std::string ReadJson(const Json& j, const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture);

 private:
  struct Derived {
    uint64_t sourceId = 0;
    uint32_t sourceVersion = 0;
    uint64_t paramsKey = 0;
    std::shared_ptr<Texture> texture;
  };
  const Texture* DerivedTexture(const Texture* source, uint64_t paramsKey, const std::function<std::shared_ptr<Texture>(const Texture&)>& make) const;

  std::string name_;
  std::shared_ptr<Shader> shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  uint32_t version_ = 1;
  mutable std::vector<Derived> derived_;
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static void Read(std::shared_ptr<Material>& v, const Json& j, LoadContext& ctx);
  static void Copy(std::shared_ptr<Material>& d, const std::shared_ptr<Material>& s, CloneContext&) { d = s; }
};

}  // namespace engine
