/*
 * Turns a JSON document into a SkeletonData: bones, slots, skins, events and animations, with
 * names resolved to indices and all attachment pictures copied into one atlas. Parse runs the
 * sections in a fixed order because later ones look up what earlier ones stored: slots need bones,
 * skins need slots, and animations need bones, slots and events. A fault in a section is thrown as
 * a ParseError whose text names the place, and Parse turns it into a null result with an error
 * string. A loader registered at static initialization makes the type available through Resources,
 * with sprites found through the same Resources object.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Carries a document fault from the section parsers up to Parse, which catches it; it does not
// leave this code.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const std::string& what) { throw ParseError(what); }

// A missing key gives the fallback, but a key that is present with another type, null included, is
// a fault rather than a default.
float Num(const Json& j, const char* key, float fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) Fail(where + ": \"" + key + "\" must be a number");
  return j[key].get<float>();
}

// A string that is not a valid hex colour matches neither branch and ends at the last Fail. With
// three numbers the fourth stays 1, so [1, 0.5, 0] is opaque.
Color ColorOf(const Json& v, const std::string& where) {
  Color c;
  if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), c)) return c;
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float x[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) Fail(where + ": colour must be [r, g, b, a]");
      x[i] = v[i].get<float>();
    }
    return {x[0], x[1], x[2], x[3]};
  }
  Fail(where + ": colour must be \"#RRGGBB\" or [r, g, b, a]");
}

// Without a "curve" key the result is the default, linear. An array of the wrong length or with a
// non-number in it fails instead of being read in part.
SkeletonCurve CurveOf(const Json& key, const std::string& where) {
  SkeletonCurve c;
  if (!key.contains("curve")) return c;
  const Json& v = key["curve"];
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s == "stepped") c.kind = SkeletonCurve::Stepped;
    else if (s == "linear") c.kind = SkeletonCurve::Linear;
    else Fail(where + ": curve must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
  } else if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() && v[3].is_number()) {
    c.kind = SkeletonCurve::Bezier;
    c.cx1 = v[0].get<float>();
    c.cy1 = v[1].get<float>();
    c.cx2 = v[2].get<float>();
    c.cy2 = v[3].get<float>();
  } else {
    Fail(where + ": curve must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
  }
  return c;
}

// One picture region waiting for its place in the atlas.
struct Pending {
  // Shared ownership keeps the source pixels alive until PackAtlas has copied them, which matters
  // for shapes rasterized just for this.
  std::shared_ptr<Texture> texture;
  int x, y, w, h;  // pixels in the source, from the top-left
  // Receives the atlas uv from PackAtlas. It is null until ParseSkins has put the attachment into
  // its skin's map, because the copy made while parsing is a temporary.
  AttachmentData* target;
};

// Places the pictures in rows (shelves), copies their pixels and writes each target's uv. Ten
// 100x100 pictures take 10 * 102 * 102 = 104040 pixels with padding; twice that exceeds 256 * 256
// but not 512 * 512, so the width is 512. Five fit on a shelf, at x = 2, 104, 206, 308 and 410,
// the second shelf starts at y = 104, and 104 + 100 + 2 = 206 rounds up to a height of 256.
std::shared_ptr<Texture> PackAtlas(std::vector<Pending>& items) {
  const int pad = 2;
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, not the items, so that place[k] below still belongs to items[k]. The stable
  // sort keeps equal heights in their incoming order, which makes the layout repeatable for the
  // same document.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].h > items[b].h; });
  int width = 256;
  long area = 0;
  for (auto& it : items) area += static_cast<long>(it.w + pad) * (it.h + pad);
  while (static_cast<long>(width) * width < area * 2 && width < 4096) width *= 2;
  // One wide picture can need more than the area estimate gives, so the width grows to hold it
  // with padding on both sides, up to 4096. The result need not be a power of two.
  for (auto& it : items) width = std::max(width, std::min(4096, it.w + 2 * pad));
  // Shelves, tallest first.
  std::vector<std::pair<int, int>> place(items.size());
  int x = pad, y = pad, shelf = 0;
  for (size_t k : order) {
    Pending& it = items[k];
    // The right-hand padding counts too: in the 512 example the fifth picture ends at exactly 410
    // + 100 + 2 = 512 and still fits, while the sixth opens a new shelf.
    if (x + it.w + pad > width) {
      x = pad;
      y += shelf + pad;
      shelf = 0;
    }
    place[k] = {x, y};
    x += it.w + pad;
    shelf = std::max(shelf, it.h);
  }
  int height = 1;
  while (height < y + shelf + pad) height *= 2;
  auto atlas = std::make_shared<Texture>(width, height);
  uint8_t* dst = atlas->Data();
  for (size_t k = 0; k < items.size(); ++k) {
    Pending& it = items[k];
    auto [px, py] = place[k];
    const uint8_t* src = it.texture->Pixels().data();
    int sw = it.texture->Width();
    for (int row = 0; row < it.h && py + row < height; ++row)
      std::memcpy(dst + (static_cast<size_t>(py + row) * width + px) * 4, src + (static_cast<size_t>(it.y + row) * sw + it.x) * 4,
                  static_cast<size_t>(std::min(it.w, width - px)) * 4);
    // Rows are stored from the top while v runs upwards, so the rectangle starts at the picture's
    // bottom edge. A 100-pixel picture at py = 2 in a 256-high atlas gets v = 1 - 102 / 256, about
    // 0.6, and a height of about 0.39.
    it.target->uv = {static_cast<float>(px) / width, 1.0f - static_cast<float>(py + it.h) / height, static_cast<float>(it.w) / width,
                     static_cast<float>(it.h) / height};
  }
  atlas->MarkChanged();
  return atlas;
}

// The variable exists to run the lambda during static initialization. A path with no .json file
// gives null without a log line, whereas a file that is found but does not parse logs the reason.
// Capturing res by reference works because Parse calls the lookup before it returns and does not
// keep it.
[[maybe_unused]] const bool skeletonLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(SkeletonData), [](Resources& res, const std::string& path) -> std::shared_ptr<void> {
    if (res.FindFile(path, {".json"}).empty()) return nullptr;
    std::string err;
    auto d = SkeletonData::Parse(res.LoadText(path).value_or(""), path, &err,
                                 [&res](const std::string& sprite) { return res.Load<Sprite>(sprite); });
    if (!d) Log::Errorf("Skeleton '{}': {}", path, err);
    return d;
  });
  return true;
}();

}  // namespace

// Stepped holds 0 until t reaches 1. The bezier runs from (0, 0) to (1, 1); with cx1 = 0, cx2 = 1
// and cy1 = cy2 = 1, t = 0.5 gives s = 0.5 and a result of 0.875.
float SkeletonCurve::Apply(float t) const {
  switch (kind) {
    case Stepped: return t >= 1 ? 1.0f : 0.0f;
    case Bezier: {
      // x(s) = t solved by bisection, then y(s).
      auto bez = [](float p1, float p2, float s) { float u = 1 - s; return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s; };
      float lo = 0, hi = 1, s = t;
      // Each pass halves the interval, so 24 leave s within about 6e-8. Bisection relies on x(s)
      // rising with s, which holds when cx1 and cx2 lie in 0..1.
      for (int i = 0; i < 24; ++i) {
        s = (lo + hi) * 0.5f;
        if (bez(cx1, cx2, s) < t) lo = s;
        else hi = s;
      }
      return bez(cy1, cy2, s);
    }
    case Linear:
    default: return t;
  }
}

// The pointer refers to the map's own entry, so it is good as long as this skin is.
const AttachmentData* SkinData::Find(int slot, const std::string& n) const {
  auto it = attachments.find({slot, n});
  return it == attachments.end() ? nullptr : &it->second;
}

const std::string& SkeletonEvent::Name() const {
  // Returning a reference needs an object that outlives the call, hence a static string for an
  // event without data.
  static const std::string none;
  return data ? data->name : none;
}

// A linear search giving the bone's index or -1. ParseBones also calls it on the half-filled list,
// where it sees the bones read so far.
int SkeletonData::FindBone(const std::string& n) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == n) return static_cast<int>(i);
  return -1;
}
int SkeletonData::FindSlot(const std::string& n) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == n) return static_cast<int>(i);
  return -1;
}
// Points into skins_, so the result must not outlive this SkeletonData.
const SkinData* SkeletonData::FindSkin(const std::string& n) const {
  for (auto& s : skins_)
    if (s.name == n) return &s;
  return nullptr;
}
const AnimationData* SkeletonData::FindAnimation(const std::string& n) const {
  for (auto& a : animations_)
    if (a.name == n) return &a;
  return nullptr;
}
float SkeletonData::AnimationDuration(const std::string& n) const {
  if (const AnimationData* a = FindAnimation(n)) return a->duration;
  Log::Errorf("Skeleton '{}' has no animation '{}'", name_, n);
  return 0;
}

// ---- Parsing, one section at a time ----

void SkeletonData::ParseBones(const Json& j) {
  // Parents before children.
  if (!j.contains("bones") || !j["bones"].is_array() || j["bones"].empty()) Fail("\"bones\" must list at least the root bone");
  for (auto& b : j["bones"]) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) Fail("every bone needs a \"name\"");
    BoneData bd;
    bd.name = b["name"].get<std::string>();
    std::string where = "bone '" + bd.name + "'";
    if (FindBone(bd.name) >= 0) Fail(where + " is listed twice");
    if (b.contains("parent") && !b["parent"].is_null()) {
      if (!b["parent"].is_string()) Fail(where + ": \"parent\" must be a bone name");
      // The search covers earlier bones alone, so a parent's index is lower than its child's. That
      // rules out cycles and a bone that is its own parent, and lets a single forward pass meet
      // parents first.
      bd.parent = FindBone(b["parent"].get<std::string>());
      if (bd.parent < 0) Fail(where + ": parent '" + b["parent"].get<std::string>() + "' must be listed before it");
    } else if (!bones_.empty()) {
      // Together with the check above this makes bone 0 the one root: a first bone that names a
      // parent fails too, as nothing is listed yet.
      Fail(where + ": only the first bone may have no parent");
    }
    bd.length = Num(b, "length", 0, where);
    bd.x = Num(b, "x", 0, where);
    bd.y = Num(b, "y", 0, where);
    bd.rotation = Num(b, "rotation", 0, where);
    bd.scaleX = Num(b, "scaleX", 1, where);
    bd.scaleY = Num(b, "scaleY", 1, where);
    bones_.push_back(bd);
  }
}

// A slot's position in the list becomes its index, which skins and timelines use as a key, so the
// order must be kept.
void SkeletonData::ParseSlots(const Json& j) {
  if (!j.contains("slots")) return;
  if (!j["slots"].is_array()) Fail("\"slots\" must be a list");
  for (auto& s : j["slots"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) Fail("every slot needs a \"name\"");
    SlotData sd;
    sd.name = s["name"].get<std::string>();
    std::string where = "slot '" + sd.name + "'";
    if (!s.contains("bone") || !s["bone"].is_string()) Fail(where + " needs a \"bone\"");
    sd.bone = FindBone(s["bone"].get<std::string>());
    if (sd.bone < 0) Fail(where + ": unknown bone '" + s["bone"].get<std::string>() + "'");
    if (s.contains("color")) sd.color = ColorOf(s["color"], where);
    // A null or missing value leaves the name empty. The name is not checked against the skins,
    // which are parsed later.
    if (s.contains("attachment") && s["attachment"].is_string()) sd.attachment = s["attachment"].get<std::string>();
    slots_.push_back(sd);
  }
}

namespace {
// One attachment's placement and the picture region it will take from the atlas.
Pending ParseAttachment(const Json& a, const std::string& where, const SpriteLookup& sprites, AttachmentData& ad) {
  if (!a.is_object()) Fail(where + " must be an object");
  ad.x = Num(a, "x", 0, where);
  ad.y = Num(a, "y", 0, where);
  ad.rotation = Num(a, "rotation", 0, where);
  ad.scaleX = Num(a, "scaleX", 1, where);
  ad.scaleY = Num(a, "scaleY", 1, where);
  // The target stays null here because ad is the caller's local; ParseSkins fills it in after the
  // insertion.
  Pending region{nullptr, 0, 0, 1, 1, nullptr};
  if (a.contains("sprite")) {
    if (!a["sprite"].is_string()) Fail(where + ": \"sprite\" must be a resource path");
    std::string path = a["sprite"].get<std::string>();
    // An empty lookup function takes the same path as a sprite that was not found, rather than
    // being called.
    auto spr = sprites ? sprites(path) : nullptr;
    if (!spr) Fail(where + ": sprite '" + path + "' not found");
    region.texture = spr->GetTexture();
    Rect r = spr->TextureRect();
    region.x = static_cast<int>(r.x);
    region.w = static_cast<int>(r.width);
    region.h = static_cast<int>(r.height);
    // The sprite's rectangle is measured from the bottom and the region from the top. In a texture
    // 256 high, a rectangle at y = 16 with height 64 starts at row 256 - 16 - 64 = 176.
    region.y = region.texture->Height() - static_cast<int>(r.y) - region.h;
    ad.width = spr->Size().x;
    ad.height = spr->Size().y;
    // This changes the size of the drawn quad; the pixels taken from the source stay the same.
    if (a.contains("size")) {
      if (!a["size"].is_array() || a["size"].size() != 2) Fail(where + ": \"size\" must be [width, height]");
      ad.width = a["size"][0].get<float>();
      ad.height = a["size"][1].get<float>();
    }
    if (a.contains("color")) ad.color = ColorOf(a["color"], where);
  } else {
    ShapeSpec spec;
    std::string err = ShapeRaster::FromJson(a, spec, {"x", "y", "rotation", "scaleX", "scaleY"});
    if (!err.empty()) Fail(where + ": " + err);
    region.texture = ShapeRaster::Rasterize(spec);
    // A shape uses its whole raster, so x and y remain 0. Its drawn size comes from the spec and
    // not from the pixel count.
    region.w = region.texture->Width();
    region.h = region.texture->Height();
    ad.width = spec.size.x;
    ad.height = spec.size.y;
  }
  return region;
}
}  // namespace

// Walks skin, slot and attachment names, storing each attachment under its slot index and queuing
// its picture. Packing waits until all skins are read, since the atlas size depends on the total.
void SkeletonData::ParseSkins(const Json& j, const SpriteLookup& sprites) {
  std::vector<Pending> pending;
  if (j.contains("skins")) {
    if (!j["skins"].is_object()) Fail("\"skins\" must be an object of skins");
    // The JSON library iterates an object in key order, so skins are stored by name and not as the
    // document lists them.
    for (auto sk = j["skins"].begin(); sk != j["skins"].end(); ++sk) {
      SkinData skin;
      skin.name = sk.key();
      if (!sk->is_object()) Fail("skin '" + skin.name + "' must map slots to attachments");
      for (auto sl = sk->begin(); sl != sk->end(); ++sl) {
        int slot = FindSlot(sl.key());
        if (slot < 0) Fail("skin '" + skin.name + "': unknown slot '" + sl.key() + "'");
        if (!sl->is_object()) Fail("skin '" + skin.name + "', slot '" + sl.key() + "' must map names to attachments");
        for (auto at = sl->begin(); at != sl->end(); ++at) {
          AttachmentData ad;
          ad.name = at.key();
          Pending region = ParseAttachment(*at, "skin '" + skin.name + "', slot '" + sl.key() + "', attachment '" + at.key() + "'", sprites, ad);
          auto it = skin.attachments.emplace(std::make_pair(slot, ad.name), ad).first;
          region.target = &it->second;
          pending.push_back(region);
        }
      }
      skins_.push_back(std::move(skin));
    }
  }
  // Skins are final now, so the attachment pointers held by `pending` stay put.
  atlas_ = pending.empty() ? std::make_shared<Texture>(1, 1) : PackAtlas(pending);
  // A document without attachments gets a 1x1 texture, so there is an atlas to name here and for
  // the material to use.
  atlas_->SetName(name_ + " atlas");
}

void SkeletonData::ParseEvents(const Json& j) {
  if (!j.contains("events")) return;
  if (!j["events"].is_object()) Fail("\"events\" must be an object");
  for (auto ev = j["events"].begin(); ev != j["events"].end(); ++ev) {
    SkeletonEventData ed;
    ed.name = ev.key();
    std::string where = "event '" + ed.name + "'";
    // An event written as null or any other non-object is still declared, with zero and empty
    // defaults.
    if (ev->is_object()) {
      // The number is read as a float and cut towards zero, so 2.7 becomes 2.
      ed.intValue = static_cast<int>(Num(*ev, "int", 0, where));
      ed.floatValue = Num(*ev, "float", 0, where);
      if (ev->contains("string") && (*ev)["string"].is_string()) ed.stringValue = (*ev)["string"].get<std::string>();
    }
    events_.push_back(ed);
  }
}

namespace {
// Keys may be listed in any order. Those with the same time keep their document order, so two
// events at 0.5 stay as written.
template <class Keys> void SortByTime(Keys& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](auto& x, auto& y) { return x.time < y.time; });
}

// Reads a key's time and stretches the animation to it.
float KeyTime(const Json& k, const std::string& where, AnimationData& ad) {
  // A key without a time sits at 0. Since reading the time also lengthens the animation, every
  // kind of key counts towards its duration.
  float t = Num(k, "time", 0, where);
  if (t < 0) Fail(where + ": key times must not be negative");
  ad.duration = std::max(ad.duration, t);
  return t;
}
}  // namespace

void SkeletonData::ParseBoneTimelines(const Json& bones, const std::string& where, AnimationData& ad) const {
  for (auto bt = bones.begin(); bt != bones.end(); ++bt) {
    AnimationData::BoneTimeline tl;
    tl.bone = FindBone(bt.key());
    std::string w = where + ", bone '" + bt.key() + "'";
    if (tl.bone < 0) Fail(w + ": unknown bone");
    for (auto tk = bt->begin(); tk != bt->end(); ++tk) {
      const std::string& kind = tk.key();
      if (kind != "rotate" && kind != "translate" && kind != "scale") Fail(w + ": unknown timeline '" + kind + "' (rotate, translate or scale)");
      if (!tk->is_array()) Fail(w + ": \"" + kind + "\" must be a list of keys");
      for (auto& k : *tk) {
        if (!k.is_object()) Fail(w + ": every key must be an object");
        // A missing value means no change from the setup pose: 0 for angle and translation, which
        // are added, but 1 for scale, which is multiplied.
        if (kind == "rotate") tl.rotate.push_back({KeyTime(k, w, ad), Num(k, "angle", 0, w), CurveOf(k, w)});
        else if (kind == "translate") tl.translate.push_back({KeyTime(k, w, ad), Num(k, "x", 0, w), Num(k, "y", 0, w), CurveOf(k, w)});
        else tl.scale.push_back({KeyTime(k, w, ad), Num(k, "x", 1, w), Num(k, "y", 1, w), CurveOf(k, w)});
      }
    }
    SortByTime(tl.rotate);
    SortByTime(tl.translate);
    SortByTime(tl.scale);
    ad.bones.push_back(std::move(tl));
  }
}

void SkeletonData::ParseSlotTimelines(const Json& slots, const std::string& where, AnimationData& ad) const {
  for (auto st = slots.begin(); st != slots.end(); ++st) {
    AnimationData::SlotTimeline tl;
    tl.slot = FindSlot(st.key());
    std::string w = where + ", slot '" + st.key() + "'";
    if (tl.slot < 0) Fail(w + ": unknown slot");
    for (auto tk = st->begin(); tk != st->end(); ++tk) {
      const std::string& kind = tk.key();
      if (kind != "color" && kind != "attachment") Fail(w + ": unknown timeline '" + kind + "' (color or attachment)");
      if (!tk->is_array()) Fail(w + ": \"" + kind + "\" must be a list of keys");
      for (auto& k : *tk) {
        if (kind == "color") {
          if (!k.contains("color")) Fail(w + ": colour keys need \"color\"");
          tl.color.push_back({KeyTime(k, w, ad), ColorOf(k["color"], w), CurveOf(k, w)});
        } else {
          // A null or missing name becomes empty, the same mark SlotData uses for no attachment.
          // These keys have no curve, as a name cannot be blended.
          std::string n = k.contains("name") && k["name"].is_string() ? k["name"].get<std::string>() : std::string();
          tl.attachment.push_back({KeyTime(k, w, ad), n});
        }
      }
    }
    SortByTime(tl.color);
    SortByTime(tl.attachment);
    ad.slots.push_back(std::move(tl));
  }
}

// Must run after ParseEvents, because a key stores an index into events_ and takes over the
// event's defaults. If "step" has int 3, a key without "int" carries 3 and one with "int": 7
// carries 7, so the stored key is complete by itself.
void SkeletonData::ParseEventKeys(const Json& keys, const std::string& where, AnimationData& ad) const {
  if (!keys.is_array()) Fail(where + ": \"events\" must be a list");
  for (auto& k : keys) {
    if (!k.contains("name") || !k["name"].is_string()) Fail(where + ": every event key needs a \"name\"");
    std::string n = k["name"].get<std::string>();
    int idx = -1;
    for (size_t i = 0; i < events_.size(); ++i)
      if (events_[i].name == n) idx = static_cast<int>(i);
    if (idx < 0) Fail(where + ": unknown event '" + n + "'");
    const SkeletonEventData& ed = events_[static_cast<size_t>(idx)];
    std::string s = k.contains("string") && k["string"].is_string() ? k["string"].get<std::string>() : ed.stringValue;
    ad.events.push_back({KeyTime(k, where, ad), idx, static_cast<int>(Num(k, "int", static_cast<float>(ed.intValue), where)),
                         Num(k, "float", ed.floatValue, where), s});
  }
  SortByTime(ad.events);
}

void SkeletonData::ParseAnimations(const Json& j) {
  if (!j.contains("animations")) return;
  if (!j["animations"].is_object()) Fail("\"animations\" must be an object of animations");
  for (auto an = j["animations"].begin(); an != j["animations"].end(); ++an) {
    AnimationData ad;
    ad.name = an.key();
    std::string where = "animation '" + ad.name + "'";
    const Json& a = *an;
    if (a.contains("bones")) ParseBoneTimelines(a["bones"], where, ad);
    if (a.contains("slots")) ParseSlotTimelines(a["slots"], where, ad);
    if (a.contains("events")) ParseEventKeys(a["events"], where, ad);
    // An explicit duration can lengthen the animation but not cut it: with the last key at 0.5, a
    // value of 2 gives 2 and a value of 0.3 leaves 0.5.
    if (a.contains("duration")) ad.duration = std::max(ad.duration, Num(a, "duration", 0, where));
    animations_.push_back(std::move(ad));
  }
}

// Works on a fresh object that is dropped on failure, so a caller gets complete data or null.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& name, std::string* error,
                                                  const SpriteLookup& sprites) {
  auto d = std::make_shared<SkeletonData>();
  d->name_ = name;
  try {
    // With exceptions switched off the library returns a discarded value for bad syntax, which the
    // next line reports like any other fault.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) Fail("not valid JSON");
    d->ParseBones(j);
    d->ParseSlots(j);
    d->ParseSkins(j, sprites);
    d->ParseEvents(j);
    d->ParseAnimations(j);
  } catch (const ParseError& e) {
    if (error) *error = e.what();
    // Covers faults the sections do not test for themselves, where the library throws, such as a
    // string inside a sprite's "size" or a bone's timelines given as a number.
    return nullptr;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  // Created last because it needs the finished atlas. Everything that uses this data shares the
  // one material, so changing it affects them all.
  d->material_ = std::make_shared<Material>(Shader::Find("Spine/Skeleton"));
  d->material_->SetName(name);
  d->material_->SetMainTexture(d->atlas_);
  return d;
}

}  // namespace engine
