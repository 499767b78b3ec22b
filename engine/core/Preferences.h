// Key-value preferences stored as JSON in the writable data folder, written atomically on every change.
// A corrupt or unreadable file is logged and kept aside; the game then starts with empty preferences.
// Only a regular file of at most 4 MiB, nested at most 64 levels, is read; a link, FIFO or device in
// its place is left unread and replaced by the next save. Text that is not UTF-8 is stored with
// U+FFFD in place of the bad bytes. Saving never throws.
#pragma once
#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  // A value of another kind than asked gives the default, and so does a stored number that an int
  // cannot hold (with a warning, once per key).
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // A change that would make the file larger than kMaxFileBytes is refused with an error; the
  // old value stays.
  // Writes now (every Set does already); false when the file could not be written.
  bool Save();

  const std::filesystem::path& File() const { return file_; }
  // Where a corrupt file was moved, empty when none was.
  const std::filesystem::path& KeptAside() const { return keptAside_; }


  // The reading rules on a file's text: a JSON object within the size and depth limits. False
  // (with the reason) for anything else; `out` is then unchanged.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string* why = nullptr);

  // The largest file that is read (and so that a change may make).
  static constexpr size_t kMaxFileBytes = 4u << 20;

 private:
  void Load();
  void Put(const std::string& key, nlohmann::json value);
  bool Write(const std::string& text);
  std::filesystem::path file_;
  std::filesystem::path keptAside_;
  nlohmann::json data_ = nlohmann::json::object();
  mutable std::set<std::string> warnedRange_;
};

}  // namespace engine
