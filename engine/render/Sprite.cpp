/*
 * Builds sprites from texture regions, whole textures or generated shapes, and reads them from
 * resource paths and scene JSON. Resource paths arrive at LoadSprite through the loader registered
 * at start-up; inline shapes go from the field codec to FromShape. Each route settles the
 * rectangle, density and world size together, because size is pixels divided by density.
 * Rectangles are kept with a bottom-left origin.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::shared_ptr<void> LoadSprite(Resources& res, const std::string& path) {
  // Without a '#', find gives npos and substr(0, npos) is the entire path, so base is right in
  // both cases.
  size_t hash = path.find('#');
  std::string base = path.substr(0, hash);
  auto tex = res.Load<Texture>(base);
  if (!tex) return nullptr;
  float ppu = 100;
  Json sheet;
  // A sheet beside the picture lists its regions and density.
  if (!res.FindFile(base, {".json"}).empty()) {
    sheet = Json::parse(res.LoadText(base).value_or(""), nullptr, false);
    if (sheet.is_discarded() || !sheet.is_object()) {
      Log::Errorf("Sprite sheet '{}.json' is not valid JSON", base);
      // Back to null, so the whole picture still loads at 100 pixels per unit, while a region
      // request fails at the lookup further down.
      sheet = Json();
    } else if (sheet.contains("pixelsPerUnit") && sheet["pixelsPerUnit"].is_number()) {
      // The floor keeps the density above zero; Create would otherwise swap a zero or negative
      // value for 100.
      ppu = std::max(0.001f, sheet["pixelsPerUnit"].get<float>());
    }
  }
  if (hash == std::string::npos) {
    auto s = Sprite::FromTexture(tex, ppu);
    s->SetName(path);
    return s;
  }
  std::string region = path.substr(hash + 1);
  if (!sheet.is_object() || !sheet.contains("sprites") || !sheet["sprites"].contains(region)) {
    Log::Errorf("Sprite '{}' is not listed in '{}.json'", region, base);
    return nullptr;
  }
  const Json& e = sheet["sprites"][region];
  const Json& r = e.contains("rect") ? e["rect"] : Json();
  if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() || !r[2].is_number() || !r[3].is_number()) {
    Log::Errorf("Sprite '{}' in '{}.json' needs \"rect\": [x, y, width, height]", region, base);
    return nullptr;
  }
  // y is flipped with the texture height: in a picture 64 rows high, a rect at yTop 0 with height
  // 16 gets bottom edge 64 - 0 - 16 = 48.
  float x = r[0].get<float>(), yTop = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
  Vector2 pivot{0.5f, 0.5f};
  if (e.contains("pivot") && e["pivot"].is_array() && e["pivot"].size() == 2)
    pivot = {e["pivot"][0].get<float>(), e["pivot"][1].get<float>()};
  // The file counts rows from the top, sprites from the bottom.
  auto s = Sprite::Create(tex, {x, tex->Height() - yTop - h, w, h}, pivot, ppu);
  s->SetName(region);
  return s;
}

// The initialiser runs for its side effect during static initialisation; the bool exists just to
// give it a place.
[[maybe_unused]] const bool spriteLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(Sprite), LoadSprite);
  return true;
}();

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot, float ppu) {
  auto s = std::make_shared<Sprite>();
  if (!texture) texture = Texture::White();
  s->texture_ = std::move(texture);
  s->rect_ = pixelRect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = ppu > 0 ? ppu : 100;
  // 200 pixels at 100 per unit make 2 world units.
  s->size_ = {pixelRect.width / s->pixelsPerUnit_, pixelRect.height / s->pixelsPerUnit_};
  s->name_ = s->texture_->Name();
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float ppu) {
  // Must come before the size is read below; Create's own null check would be too late.
  if (!texture) texture = Texture::White();
  Rect r{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Create(std::move(texture), r, {0.5f, 0.5f}, ppu);
}

std::shared_ptr<Sprite> Sprite::FromShape(const ShapeSpec& spec, Vector2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = ShapeRaster::Rasterize(spec);
  s->rect_ = {0, 0, static_cast<float>(s->texture_->Width()), static_cast<float>(s->texture_->Height())};
  s->pivot_ = pivot;
  s->size_ = {std::max(spec.size.x, 1e-3f), std::max(spec.size.y, 1e-3f)};
  // Here the density follows from the size, and from the width alone: a shape 2 units wide
  // rasterised to 200 pixels has 100 per unit. The floor on size_ above keeps the divisor from
  // being zero.
  s->pixelsPerUnit_ = s->rect_.width / s->size_.x;
  s->shape_ = spec;
  s->name_ = "shape";
  return s;
}

Rect Sprite::UvRect() const {
  float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
  // Both the rectangle and v count upwards, so no flip is needed.
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) { v.reset(); return; }
  if (j.is_string()) {
    // The cast is unchecked; it holds because the loader registered for this type, LoadSprite,
    // returns a Sprite.
    v = std::static_pointer_cast<Sprite>(ctx.LoadAsset(typeid(Sprite), j.get<std::string>()));
    return;
  }
  ShapeSpec spec;
  std::string err = ShapeRaster::FromJson(j, spec, {"pivot"});
  if (!err.empty()) ctx.Fail(err);
  Vector2 pivot{0.5f, 0.5f};
  // The pivot belongs to the sprite and not to the shape, so it is read separately and stays
  // centred when absent.
  if (j.contains("pivot")) FieldCodec<Vector2>::Read(pivot, j["pivot"], ctx);
  v = Sprite::FromShape(spec, pivot);
}

}  // namespace engine
