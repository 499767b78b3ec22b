/*
 * Keeps a shader with named floats, colours and textures, and turns them into the blend, tint and
 * texture a draw uses. Resolve goes by the shader's effect: a plain tint passes the source picture
 * through, while the others can swap in a picture made by ImageEffects and cached in derived_.
 * Values come from the setters or from JSON, which the resource loader and the field codec both
 * feed through ReadJson. Setters and a successful read raise version_.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// An FNV-1a style step taken over whole 64-bit values. Order matters, so a cache key must mix its
// parameters in a fixed sequence.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
// Takes the float's exact bit pattern, so any change of the stored value changes the key; memcpy
// avoids the aliasing trouble of a pointer cast.
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
// Effects on continuous values are cached by steps, so a tween does not rebuild on every tiny change.
float Step(float v, float steps) { return std::round(v * steps) / steps; }

// Initialising this constant registers the loader, so no explicit call is needed. A path with no
// .json file gives null without a log entry; a file that is found but cannot be used is logged.
[[maybe_unused]] const bool materialLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(Material), [](Resources& res, const std::string& path) -> std::shared_ptr<void> {
    if (res.FindFile(path, {".json"}).empty()) return nullptr;
    // The last argument turns exceptions off: bad text, including the empty string used when
    // loading fails, yields a discarded value, which is tested below.
    Json j = Json::parse(res.LoadText(path).value_or(""), nullptr, false);
    auto m = std::make_shared<Material>();
    std::string err = j.is_discarded() ? std::string("not valid JSON")
                                       : m->ReadJson(j, [&res](const std::string& p) { return res.Load<Texture>(p); });
    if (!err.empty()) {
      Log::Errorf("Material '{}': {}", path, err);
      return nullptr;
    }
    if (m->Name().empty()) m->SetName(path);
    return m;
  });
  return true;
}();

}  // namespace

// Resolve uses shader_ without a null check, so a null argument is replaced by the default here
// and refused in SetShader.
Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::Default()) {}

// The derived pictures are not copied; the new material builds its own when it is first resolved.
Material::Material(const Material& o)
    : name_(o.name_), shader_(o.shader_), floats_(o.floats_), colors_(o.colors_), textures_(o.textures_), version_(o.version_) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  if (!shader) {
    Log::Warningf("Material '{}': no shader given; keeping '{}'", name_, shader_->Name());
    return;
  }
  shader_ = std::move(shader);
  ++version_;
}

void Material::SetFloat(const std::string& name, float v) { floats_[name] = v; ++version_; }
float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}
void Material::SetColor(const std::string& name, Color c) { colors_[name] = c; ++version_; }
Color Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  // White is the neutral tint, so a material without the colour leaves vertex colours as they are.
  return it == colors_.end() ? Color::White() : it->second;
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); ++version_; }
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}
bool Material::HasProperty(const std::string& name) const {
  return floats_.count(name) || colors_.count(name) || textures_.count(name);
}

// Caches one result per source picture, found by id. A new source version or parameter key remakes
// that entry in place, so two settings alternating on one picture would rebuild it each time. The
// cache owns the result: the returned pointer holds until the entry is remade or evicted. Eviction
// takes the entry added first, however recently it was used.
const Texture* Material::DerivedTexture(const Texture* source, uint64_t key,
                                        const std::function<std::shared_ptr<Texture>(const Texture&)>& make) const {
  for (auto& d : derived_)
    if (d.sourceId == source->Id()) {
      if (d.sourceVersion != source->Version() || d.paramsKey != key) {
        d.texture = make(*source);
        d.sourceVersion = source->Version();
        d.paramsKey = key;
      }
      return d.texture.get();
    }
  // A material usually meets one or two pictures; keep the newest few.
  if (derived_.size() >= 4) derived_.erase(derived_.begin());
  derived_.push_back({source->Id(), source->Version(), key, make(*source)});
  return derived_.back().texture.get();
}

// source may be null for untextured drawing. Blend and texture are set before the switch, so a
// case that breaks early draws the source picture unchanged.
Material::Resolved Material::Resolve(const Texture* source) const {
  Resolved r;
  r.blend = shader_->Blend();
  r.texture = source;
  switch (shader_->Effect()) {
    case ShaderEffect::Tint:
      r.tint = GetColor("_Color");
      break;
    case ShaderEffect::Dissolve: {
      r.tint = GetColor("_Color");
      // The fade goes into the tint, not into the key, so animating it does not rebuild the
      // picture.
      r.tint.a *= Mathf::Clamp01(GetFloat("_SpriteFade", 1));
      // Steps of 1/128 limit a full dissolve to 129 pictures: 0.3 becomes 38/128 = 0.296875.
      // Amounts below 1/256 round to 0 and skip the effect.
      float amount = Step(Mathf::Clamp01(GetFloat("_Destroyer_Value_1", 0)), 128);
      if (amount <= 0) break;
      if (!source) source = Texture::White().get();
      Color edge = HasColor("_EdgeColor") ? GetColor("_EdgeColor") : Color{1, 0.55f, 0.1f, 1};
      float width = GetFloat("_EdgeWidth", 0.08f);
      uint64_t key = Mix(Mix(Mix(14695981039346656037ull, Bits(amount)), edge.ToRGBA32()), Bits(width));
      // A 1x1 picture has nothing to dissolve through; give the noise room.
      if (source->Width() * source->Height() < 64) {
        // Built once and shared, so its id stays the same and DerivedTexture can find the cached
        // result again. Being all white, it adds no colour to the tint.
        static const std::shared_ptr<Texture> field = [] {
          std::vector<uint8_t> px(128 * 128 * 4, 255);
          return Texture::FromPixels(128, 128, px.data());
        }();
        source = field.get();
      }
      r.texture = DerivedTexture(source, key, [&](const Texture& s) { return ImageEffects::Dissolve(s, amount, edge, width); });
      break;
    }
    case ShaderEffect::Stroke: {
      r.tint = GetColor("_Color");
      if (!source) break;
      Color stroke = HasColor("_StrokeColor") ? GetColor("_StrokeColor") : Color::Black();
      // Rounded to whole texels before it enters the key, so 2.1 and 2.4 share one picture.
      // ImageEffects::Stroke then clamps it to 1..32.
      int width = static_cast<int>(std::lround(GetFloat("_StrokeWidth", 2)));
      uint64_t key = Mix(Mix(14695981039346656037ull, stroke.ToRGBA32()), static_cast<uint64_t>(width));
      r.texture = DerivedTexture(source, key, [&](const Texture& s) { return ImageEffects::Stroke(s, stroke, width); });
      break;
    }
    case ShaderEffect::Cutout: {
      // The fill colour is baked into the cut-out; no tint on top.
      if (!source) break;
      Color fill = GetColor("_Color");
      // Without a stroke colour the band between the two cutoffs takes the fill, so the shape
      // simply extends out to the lower cutoff.
      Color stroke = HasColor("_StrokeColor") ? GetColor("_StrokeColor") : fill;
      float cutoff = GetFloat("_Cutoff", 0.5f), strokeCutoff = GetFloat("_StrokeCutoff", 0.25f);
      uint64_t key = Mix(Mix(Mix(Mix(14695981039346656037ull, fill.ToRGBA32()), stroke.ToRGBA32()), Bits(cutoff)), Bits(strokeCutoff));
      r.texture = DerivedTexture(source, key, [&](const Texture& s) { return ImageEffects::Cutout(s, fill, stroke, cutoff, strokeCutoff); });
      break;
    }
  }
  return r;
}

// Returns an empty string on success, otherwise a message for the caller to report. Entries are
// applied as they are read, so those before an error stay set, while version_ moves only when the
// whole object was accepted. Values the object does not name keep what they had.
std::string Material::ReadJson(const Json& j, const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture) {
  if (!j.is_object()) return "a material must be an object like {\"shader\": \"Sprites/Default\"}";
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const Json& v = it.value();
    if (k == "name") {
      if (!v.is_string()) return "\"name\" must be a string";
      name_ = v.get<std::string>();
    } else if (k == "shader") {
      if (!v.is_string()) return "\"shader\" must be a shader name";
      auto s = Shader::Find(v.get<std::string>());
      if (!s) return "unknown shader '" + v.get<std::string>() + "'";
      shader_ = s;
    } else if (k == "floats") {
      if (!v.is_object()) return "\"floats\" must be an object of numbers";
      for (auto f = v.begin(); f != v.end(); ++f) {
        if (!f->is_number()) return "float '" + f.key() + "' must be a number";
        floats_[f.key()] = f->get<float>();
      }
    } else if (k == "colors") {
      if (!v.is_object()) return "\"colors\" must be an object of colours";
      for (auto c = v.begin(); c != v.end(); ++c) {
        Color col;
        if (c->is_string()) {
          if (!Color::FromHex(c->get<std::string>().c_str(), col)) return "colour '" + c.key() + "' must look like \"#RRGGBB\"";
        } else if (c->is_array() && (c->size() == 3 || c->size() == 4)) {
          // Alpha starts at 1, so [1, 0.5, 0] reads as an opaque (1, 0.5, 0, 1).
          float x[4] = {1, 1, 1, 1};
          for (size_t i = 0; i < c->size(); ++i) {
            if (!(*c)[i].is_number()) return "colour '" + c.key() + "' must be [r, g, b, a]";
            x[i] = (*c)[i].get<float>();
          }
          col = {x[0], x[1], x[2], x[3]};
        } else {
          return "colour '" + c.key() + "' must be \"#RRGGBB\" or [r, g, b, a]";
        }
        colors_[c.key()] = col;
      }
    } else if (k == "textures") {
      if (!v.is_object()) return "\"textures\" must be an object of resource paths";
      for (auto t = v.begin(); t != v.end(); ++t) {
        if (!t->is_string()) return "texture '" + t.key() + "' must be a resource path";
        auto tex = loadTexture(t->get<std::string>());
        if (!tex) return "texture '" + t->get<std::string>() + "' not found";
        textures_[t.key()] = tex;
      }
    } else {
      return "unknown material key '" + k + "'";
    }
  }
  ++version_;
  return {};
}

// A field takes three forms: null clears it, a string names a material asset, and an object
// describes a material inline. Each inline object makes a new Material, so fields written this way
// do not share one. On an error the context is told, and the field still receives the material
// with the entries read so far.
void FieldCodec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) { v.reset(); return; }
  if (j.is_string()) {
    v = std::static_pointer_cast<Material>(ctx.LoadAsset(typeid(Material), j.get<std::string>()));
    return;
  }
  auto m = std::make_shared<Material>();
  std::string err = m->ReadJson(j, [&ctx](const std::string& p) {
    return std::static_pointer_cast<Texture>(ctx.LoadAsset(typeid(Texture), p));
  });
  if (!err.empty()) ctx.Fail(err);
  v = m;
}

}  // namespace engine
