#include "engine/io/AssetArchive.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDocument.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpModule.h"
#include "engine/io/UrlEscape.h"

namespace engine {

namespace {
struct LoaderEntry {
  AssetArchive::BytesLoader load;
  AssetArchive::Releaser release;
};
std::unordered_map<std::type_index, LoaderEntry>& Loaders() {
  static std::unordered_map<std::type_index, LoaderEntry> l;
  return l;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A scene archive's documents: "NAME.json" at the top.
bool IsSceneEntry(std::string_view name) { return name.ends_with(".json") && name.find('/') == std::string_view::npos; }

std::string_view WithoutExtension(std::string_view path) {
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// Archives come from our own packer, but a damaged file must not make us allocate gigabytes.
constexpr zip_uint64_t kMaxEntryBytes = 256ull << 20;
}  // namespace

std::string AssetArchive::ArchiveNameFor(std::string_view assetName) {
  std::string s = EscapeUrlQuery(assetName);
  s.erase(std::remove(s.begin(), s.end(), '%'), s.end());
  return s;
}

std::shared_ptr<AssetArchive> AssetArchive::Open(std::string name, std::vector<uint8_t> bytes, std::string* error) {
  std::shared_ptr<AssetArchive> a(new AssetArchive());
  a->name_ = std::move(name);
  a->bytes_ = std::move(bytes);
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(a->bytes_.data(), a->bytes_.size(), 0, &err);
  zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
  if (!z) {
    if (error) *error = std::string("not a valid archive: ") + zip_error_strerror(&err);
    if (src) zip_source_free(src);
    zip_error_fini(&err);
    return nullptr;
  }
  zip_error_fini(&err);
  a->zip_ = z;
  std::string why;
  if (!a->IndexAndVerify(&why)) {
    if (error) *error = "damaged archive: " + why;
    return nullptr;
  }
  return a;
}

bool AssetArchive::IndexAndVerify(std::string* why) {
  auto* z = static_cast<zip_t*>(zip_);
  zip_int64_t n = zip_get_num_entries(z, 0);
  std::vector<uint8_t> scratch;
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* s = zip_get_name(z, zip_uint64_t(i), 0);
    if (!s) continue;
    std::string_view v(s);
    if (v.empty() || v.back() == '/') continue;
    // Read every entry to its end once: only there does libzip compare the CRC, and a damaged
    // entry must fail the archive read, not come out later as a good scene.
    if (!ReadEntry(zip_uint64_t(i), scratch, why)) return false;
    size_t at = entries_.size();
    entries_.push_back({std::string(v), zip_uint64_t(i), {}, false});
    // A scene document is kept from this read for RegisterScenes, so it is not inflated twice.
    if (IsSceneEntry(v)) {
      entries_.back().text.assign(scratch.begin(), scratch.end());
      entries_.back().hasText = true;
    }
    exact_.try_emplace(entries_.back().name, at);
    loose_.try_emplace(Lower(v), at);
    loose_.try_emplace(Lower(WithoutExtension(v)), at);
  }
  return true;
}

bool AssetArchive::ReadEntry(uint64_t index, std::vector<uint8_t>& out, std::string* why) const {
  auto* z = static_cast<zip_t*>(zip_);
  const char* name = zip_get_name(z, index, 0);
  std::string entry = name ? name : "?";
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    if (why) *why = "cannot read the size of \"" + entry + "\"";
    return false;
  }
  if (st.size > kMaxEntryBytes) {
    if (why) *why = "\"" + entry + "\" is too large";
    return false;
  }
  zip_file_t* f = zip_fopen_index(z, index, 0);
  if (!f) {
    if (why) *why = "cannot open \"" + entry + "\": " + zip_strerror(z);
    return false;
  }
  // One byte more than declared: reading up to the end is what makes libzip check the CRC, and
  // an entry longer than its header says is damaged too.
  out.resize(size_t(st.size) + 1);
  zip_uint64_t got = 0;
  bool ok = true;
  while (got < out.size()) {
    zip_int64_t r = zip_fread(f, out.data() + got, out.size() - got);
    if (r < 0) {
      ok = false;
      break;
    }
    if (r == 0) break;
    got += zip_uint64_t(r);
  }
  std::string zipWhy = ok ? std::string() : zip_file_strerror(f);
  zip_fclose(f);
  if (!ok || got != st.size) {
    if (why) *why = "\"" + entry + "\" is damaged" + (zipWhy.empty() ? std::string() : " (" + zipWhy + ")");
    return false;
  }
  out.resize(size_t(st.size));
  return true;
}

AssetArchive::~AssetArchive() {
  if (zip_) zip_discard(static_cast<zip_t*>(zip_));
}

std::vector<std::string> AssetArchive::EntryNames() const {
  std::vector<std::string> names;
  if (!zip_) return names;
  names.reserve(entries_.size());
  for (auto& e : entries_) names.push_back(e.name);
  return names;
}

const AssetArchive::Entry* AssetArchive::Find(std::string_view asset) const {
  if (!zip_ || asset.empty()) return nullptr;
  if (auto it = exact_.find(std::string(asset)); it != exact_.end()) return &entries_[it->second];
  // The first entry, in archive order, whose name or name without extension matches ignoring case.
  if (auto it = loose_.find(Lower(asset)); it != loose_.end()) return &entries_[it->second];
  return nullptr;
}

std::optional<std::string> AssetArchive::FindEntry(std::string_view asset) const {
  if (const Entry* e = Find(asset)) return e->name;
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> AssetArchive::LoadBytes(std::string_view asset) const {
  const Entry* e = Find(asset);
  if (!e) return std::nullopt;
  std::vector<uint8_t> out;
  std::string why;
  if (!ReadEntry(e->index, out, &why)) {
    Log::Errorf("Archive {}: {}", name_, why);
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> AssetArchive::LoadText(std::string_view asset) const {
  auto b = LoadBytes(asset);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

std::shared_ptr<void> AssetArchive::LoadAsset(std::type_index type, std::string_view asset) {
  auto it = Loaders().find(type);
  if (it == Loaders().end()) {
    Log::Errorf("Archive {}: no loader for the asset type of \"{}\"", name_, asset);
    return nullptr;
  }
  auto entry = FindEntry(asset);
  if (!entry) return nullptr;
  auto bytes = LoadBytes(*entry);
  if (!bytes) return nullptr;
  std::shared_ptr<void> made = it->second.load(*bytes, std::string(WithoutExtension(*entry)));
  if (!made) return nullptr;
  // Held weakly: an asset nobody uses any more needs no release.
  std::weak_ptr<void> weak = made;
  Releaser release = it->second.release;
  Track([weak, release] {
    if (auto p = weak.lock(); p && release) release(p);
  });
  return made;
}

GameObject* AssetArchive::LoadTemplate(std::string_view asset) {
  Engine* engine = Engine::CurrentOrNull();
  auto entry = FindEntry(asset);
  auto text = entry ? LoadText(*entry) : std::nullopt;
  if (!engine || !text) return nullptr;
  std::string error;
  GameObject* t = SceneBuilder::BuildTemplate(*text, name_ + kExtension + ":" + *entry, *engine->Scenes().PrototypeScene(), &error);
  if (!t) return nullptr;
  Ref<GameObject> ref(t);
  Track([ref] {
    if (GameObject* g = ref.Get())
      if (Engine* e = Engine::CurrentOrNull()) e->DestroyImmediate(g);
  });
  return t;
}

int AssetArchive::RegisterScenes(SceneManager& scenes) {
  int n = 0;
  // Entries by index: looking each one up by name again made this quadratic in the entry count.
  std::vector<uint8_t> bytes;
  for (size_t i = 0; zip_ && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const std::string& entry = e.name;
    if (!IsSceneEntry(entry)) continue;
    std::string text;
    if (e.hasText) {
      text = std::move(e.text);
      e.hasText = false;
    } else {
      std::string why;
      if (!ReadEntry(e.index, bytes, &why)) {
        Log::Errorf("Archive {}: {}", name_, why);
        continue;
      }
      text.assign(bytes.begin(), bytes.end());
    }
    std::string scene = entry.substr(0, entry.size() - 5);
    scenes.RegisterDocument(scene, std::move(text), name_ + kExtension + ":" + entry);
    // The manager belongs to the engine; a release after that engine is gone must not touch it.
    Engine* owner = Engine::CurrentOrNull();
    Track([owner, &scenes, scene] {
      if (owner && Engine::CurrentOrNull() == owner) scenes.UnregisterDocument(scene);
    });
    ++n;
  }
  return n;
}

void AssetArchive::Track(std::function<void()> release) { tracked_.push_back(std::move(release)); }

void AssetArchive::Unload(bool unloadAllObjects) {
  if (zip_) {
    zip_discard(static_cast<zip_t*>(zip_));
    zip_ = nullptr;
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  entries_.clear();
  exact_.clear();
  loose_.clear();
  auto tracked = std::exchange(tracked_, {});
  if (unloadAllObjects)
    for (auto& r : tracked) r();
}

void AssetArchive::RegisterLoader(std::type_index type, BytesLoader load, Releaser release) {
  Loaders()[type] = {std::move(load), std::move(release)};
}

std::shared_ptr<AssetArchiveRequest> AssetArchiveRequest::Send(HttpClient& client, const std::string& url) {
  auto op = std::make_shared<AssetArchiveRequest>();
  op->request_ = HttpRequest::Get(url);
  op->request_->SetAllowFileUrls(true);
  // Archives are ours and can be larger than any feed; the per-entry cap still applies.
  op->request_->SetMaxBodyBytes(512u << 20);
  std::string file = url.substr(url.find_last_of('/') + 1);
  if (file.size() > std::string_view(AssetArchive::kExtension).size() && file.ends_with(AssetArchive::kExtension))
    file.resize(file.size() - std::string_view(AssetArchive::kExtension).size());
  op->name_ = file;
  client.Send(op->request_);
  return op;
}

std::shared_ptr<AssetArchiveRequest> AssetArchiveRequest::Send(const std::string& url) {
  if (HttpModule* m = Engine::Current().Http()) return Send(m->Client(), url);
  Log::Errorf("No HTTP module is running; the archive {} cannot be read", url);
  auto op = std::make_shared<AssetArchiveRequest>();
  op->request_ = HttpRequest::Get(url);
  op->request_->Abort();  // ends it as a connection error, never sent
  return op;
}

std::string AssetArchiveRequest::Error() const {
  if (!request_->Error().empty()) return request_->Error();
  return openError_;
}

std::shared_ptr<AssetArchive> AssetArchiveRequest::Archive() {
  if (!IsDone() || request_->Result() != HttpResult::Success) return nullptr;
  if (!opened_) {
    opened_ = true;
    // The body moves into the archive; the request keeps nothing of it.
    archive_ = AssetArchive::Open(name_, std::vector<uint8_t>(request_->Body()), &openError_);
  }
  return archive_;
}

}  // namespace engine
