#include "engine/core/Preferences.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/AtomicFile.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }


namespace {
// The file holds a few dozen flat keys. Anything near these limits is not ours: a file nested
// thousands deep made saving recurse until the stack ran out (on every start, before the file
// could be replaced), and a huge one or a device made the start read for ever.
constexpr int kMaxDepth = 64;

bool NestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// Text that is not UTF-8 cannot be written as JSON; invalid sequences become U+FFFD, exactly as
// the JSON writer replaces them.
std::string ValidUtf8(const std::string& s, bool* changed) {
  std::string quoted = nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string out = nlohmann::json::parse(quoted).get<std::string>();
  *changed = out != s;
  return out;
}
}  // namespace

bool Preferences::Parse(std::string_view text, nlohmann::json& out, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  if (text.size() > kMaxFileBytes) return fail("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  if (NestedDeeperThan(text, kMaxDepth)) return fail("it is nested more than " + std::to_string(kMaxDepth) + " levels deep");
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return fail("it is not a JSON object");
  out = std::move(parsed);
  return true;
}

void Preferences::Load() {
  RemoveStaleTempFiles(file_.parent_path());
  std::string why;
  bool missing = false;
  std::optional<std::string> text = ReadRegularFile(file_, kMaxFileBytes, &why, &missing);
  if (missing) return;
  if (text && Parse(*text, data_, &why)) return;
  data_ = nlohmann::json::object();
  std::error_code ec;
  auto status = std::filesystem::symlink_status(file_, ec);
  if (!std::filesystem::is_regular_file(status)) {
    // A link, FIFO or device is never read or copied; the next save puts a file in its place.
    Log::Errorf("Preferences file {} cannot be used ({}); started with empty preferences", file_.string(), why);
    return;
  }
  // Keep the unreadable file for inspection instead of overwriting it with the next change. Moved,
  // not copied: it may be large.
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  for (int i = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++i) {
    aside = file_;
    aside += ".corrupt" + std::to_string(i);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    Log::Errorf("Preferences file {} is unreadable ({}) and could not be kept aside ({}); starting empty", file_.string(), why,
                ec.message());
  } else {
    keptAside_ = aside;
    Log::Errorf("Preferences file {} is corrupt ({}); kept it as {} and started with empty preferences", file_.string(), why,
                aside.string());
  }
}

bool Preferences::HasKey(const std::string& key) const { return data_.contains(key); }

int Preferences::GetInt(const std::string& key, int def) const {
  auto it = data_.find(key);
  if (it == data_.end() || !it->is_number_integer()) return def;
  // get<int>() would wrap: 2^32 + 5 read as 5 and passed every range check made on it.
  const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                             : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX;
  if (fits) return it->get<int>();
  if (warnedRange_.insert(key).second)
    Log::Warningf("Preferences: the stored number {} of \"{}\" does not fit an int; read as {}", it->dump(), key, def);
  return def;
}

float Preferences::GetFloat(const std::string& key, float def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_number_float() ? it->get<float>() : def;
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_string() ? it->get<std::string>() : def;
}

void Preferences::Put(const std::string& key, nlohmann::json value) {
  auto it = data_.find(key);
  std::optional<nlohmann::json> old;
  if (it != data_.end()) old = *it;
  data_[key] = std::move(value);
  // One oversized value would make the whole file unreadable at the next start, taking every other
  // preference with it: refuse the change instead.
  std::string text = data_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  const size_t bytes = text.size();
  if (bytes > kMaxFileBytes) {
    if (old) data_[key] = std::move(*old);
    else data_.erase(key);
    Log::Errorf("Preferences: storing \"{}\" would make the file {} bytes, over its limit of {}; not stored", key, bytes,
                kMaxFileBytes);
    return;
  }
  warnedRange_.erase(key);
  Write(text);
}

void Preferences::SetInt(const std::string& key, int v) { bool c; Put(ValidUtf8(key, &c), v); }
void Preferences::SetFloat(const std::string& key, float v) {
  bool c;
  // JSON has no infinity or NaN: they would be written as null and read back as the default.
  if (!std::isfinite(v)) {
    Log::Warningf("Preferences: {} for \"{}\" is not a number that can be stored; ignored", v, key);
    return;
  }
  Put(ValidUtf8(key, &c), static_cast<double>(v));
}
void Preferences::SetString(const std::string& key, const std::string& v) {
  bool keyChanged = false, valueChanged = false;
  std::string k = ValidUtf8(key, &keyChanged), value = ValidUtf8(v, &valueChanged);
  if (keyChanged || valueChanged)
    Log::Warningf("Preferences: the {} of \"{}\" is not valid UTF-8; stored with U+FFFD in place of the bad bytes",
                  valueChanged ? "value" : "key", k);
  Put(k, std::move(value));
}
void Preferences::DeleteKey(const std::string& key) {
  if (data_.erase(key)) Save();
}
void Preferences::DeleteAll() { data_ = nlohmann::json::object(); Save(); }

bool Preferences::Save() {
  // The setters already replace bad bytes; replacing here as well means a save never throws on them.
  return Write(data_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool Preferences::Write(const std::string& text) {
  try {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string why;
    if (!WriteFileAtomic(file_, text, &why)) {
      Log::Errorf("Cannot write preferences to {}: {}", file_.string(), why);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    Log::Errorf("Cannot write preferences to {}: {}", file_.string(), e.what());
    return false;
  }
}

}  // namespace engine
