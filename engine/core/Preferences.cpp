#include "engine/core/Preferences.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }


void Preferences::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream ss;
  if (in) ss << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(ss.str(), nullptr, false);
  if (in && !parsed.is_discarded() && parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }
  // Keep the unreadable file for inspection instead of overwriting it with the next change.
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  for (int i = 1; std::filesystem::exists(aside, ec); ++i) {
    aside = file_;
    aside += ".corrupt" + std::to_string(i);
  }
  std::filesystem::copy_file(file_, aside, ec);
  if (ec) {
    Log::Errorf("Preferences file {} is unreadable and could not be kept aside ({}); starting empty", file_.string(), ec.message());
  } else {
    keptAside_ = aside;
    Log::Errorf("Preferences file {} is corrupt; kept it as {} and started with empty preferences", file_.string(), aside.string());
  }
  data_ = nlohmann::json::object();
}

bool Preferences::HasKey(const std::string& key) const { return data_.contains(key); }

int Preferences::GetInt(const std::string& key, int def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_number_integer() ? it->get<int>() : def;
}

float Preferences::GetFloat(const std::string& key, float def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_number_float() ? it->get<float>() : def;
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_string() ? it->get<std::string>() : def;
}

void Preferences::SetInt(const std::string& key, int v) { data_[key] = v; Save(); }
void Preferences::SetFloat(const std::string& key, float v) { data_[key] = static_cast<double>(v); Save(); }
void Preferences::SetString(const std::string& key, const std::string& v) { data_[key] = v; Save(); }
void Preferences::DeleteKey(const std::string& key) {
  if (data_.erase(key)) Save();
}
void Preferences::DeleteAll() { data_ = nlohmann::json::object(); Save(); }

bool Preferences::Save() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  auto tmp = file_;
  tmp += ".tmp";
  std::string text = data_.dump(1);
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    Log::Errorf("Cannot write preferences to {}", tmp.string());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) {
    std::filesystem::rename(tmp, file_, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    Log::Errorf("Cannot write preferences to {}", file_.string());
  }
  return ok;
}

}  // namespace engine
