/*
 * Builds the physics settings by starting from built-in defaults and laying the accepted keys of a
 * JSON document over them. Load turns a file into text and hands it to Parse, which checks each
 * key separately, so one rejected key is logged and does not stop the others. Layer collisions are
 * kept as 32 bit rows, one per layer, and SetLayersCollide writes both cells of a pair so that the
 * matrix stays symmetric. The lookups rely on that and read a single row.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool ValidLayer(int l) { return l >= 0 && l < PhysicsSettings::kLayerCount; }
}  // namespace

// Layers not named here, such as 3, keep an empty name. All bits set means that every pair of
// layers collides until told otherwise.
PhysicsSettings::PhysicsSettings() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  matrix_.fill(0xFFFFFFFFu);
}

// Returns a reference, so the empty answer must outlive the call; hence the static string. An
// invalid layer looks the same as an unnamed one.
const std::string& PhysicsSettings::LayerName(int layer) const {
  static const std::string none;
  return ValidLayer(layer) ? names_[static_cast<size_t>(layer)] : none;
}

int PhysicsSettings::NameToLayer(const std::string& name) const {
  // Unnamed layers hold an empty string, so without this test an empty name would match the first
  // of them. If two layers share a name, the lower number wins.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Warningf("Layer collision between {} and {}: layers run from 0 to 31", a, b);
    return;
  }
  // Turning off 2 and 5 clears bit 5 in row 2 (0xFFFFFFDF) and bit 2 in row 5 (0xFFFFFFFB). With a
  // equal to b the same bit is written twice, which does no harm.
  auto set = [collide](uint32_t& row, int bit) { row = collide ? (row | (1u << bit)) : (row & ~(1u << bit)); };
  set(matrix_[static_cast<size_t>(a)], b);
  set(matrix_[static_cast<size_t>(b)], a);
}

// An invalid layer gets mask 0 and so collides with nothing, in line with LayersCollide.
uint32_t PhysicsSettings::CollisionMask(int layer) const { return ValidLayer(layer) ? matrix_[static_cast<size_t>(layer)] : 0; }

PhysicsSettings PhysicsSettings::Load(const std::filesystem::path& file) {
  if (file.empty()) {
    Log::Warning("ProjectSettings/Physics2D.json not found in the asset folders; using the built-in physics settings");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warningf("Cannot read {}; using the built-in physics settings", file.string());
    return {};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), file.string());
}

PhysicsSettings PhysicsSettings::Parse(const std::string& text, const std::string& origin) {
  PhysicsSettings s;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Errorf("{}: not valid JSON ({}); using the built-in physics settings", origin, e.what());
    return s;
  }
  if (!doc.is_object()) {
    Log::Errorf("{}: expected a JSON object; using the built-in physics settings", origin);
    return s;
  }
  // Only logs. The default survives because the callers skip the assignment.
  auto bad = [&](const char* key, const char* what) { Log::Errorf("{}: \"{}\" {}; keeping the default", origin, key, what); };
  if (auto it = doc.find("gravity"); it != doc.end()) {
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
      s.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else
      bad("gravity", "must be [x, y]");
  }
  // An absent key is no error and stays silent. Both bounds are inclusive, and 8.0 is refused
  // because the JSON library stores it as a float.
  auto readInt = [&](const char* key, int& v, int lo, int hi) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_number_integer() && it->get<int>() >= lo && it->get<int>() <= hi) v = it->get<int>();
    else bad(key, "must be a whole number in range");
  };
  readInt("velocityIterations", s.velocityIterations, 1, 100);
  readInt("positionIterations", s.positionIterations, 1, 100);
  auto readBool = [&](const char* key, bool& v) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_boolean()) v = it->get<bool>();
    else bad(key, "must be true or false");
  };
  readBool("queriesHitTriggers", s.queriesHitTriggers);
  readBool("queriesStartInColliders", s.queriesStartInColliders);

  if (auto it = doc.find("layers"); it != doc.end()) {
    if (!it->is_array() || it->size() != kLayerCount) {
      bad("layers", "must list 32 names (\"\" for unnamed layers)");
    } else {
      for (int i = 0; i < kLayerCount; ++i) {
        const auto& n = (*it)[static_cast<size_t>(i)];
        // A wrong entry costs only that layer's name, while a valid empty string does erase a
        // built-in name.
        if (n.is_string()) s.names_[static_cast<size_t>(i)] = n.get<std::string>();
        else Log::Errorf("{}: layer {} name must be a string", origin, i);
      }
    }
  }
  // 32 rows of 32 characters: row i, column j is '1' when layers i and j collide.
  if (auto it = doc.find("collisionMatrix"); it != doc.end()) {
    bool ok = it->is_array() && it->size() == kLayerCount;
    // Rows are collected here first, so a bad character in a late row leaves the matrix in s
    // untouched.
    std::array<uint32_t, kLayerCount> rows{};
    for (int i = 0; ok && i < kLayerCount; ++i) {
      const auto& r = (*it)[static_cast<size_t>(i)];
      if (!r.is_string() || r.get<std::string>().size() != kLayerCount) { ok = false; break; }
      std::string row = r.get<std::string>();
      for (int j = 0; j < kLayerCount; ++j) {
        char c = row[static_cast<size_t>(j)];
        // This break leaves only the inner loop; the outer one stops because its condition tests
        // ok.
        if (c != '0' && c != '1') { ok = false; break; }
        // The leftmost character is bit 0, so a row starting "01" followed by zeros becomes the
        // value 2.
        if (c == '1') rows[static_cast<size_t>(i)] |= 1u << j;
      }
    }
    if (!ok) {
      bad("collisionMatrix", "must be 32 strings of 32 '0'/'1' characters");
    } else {
      // A pair collides only when both of its cells say so; a lopsided cell is named so it gets fixed.
      for (int i = 0; i < kLayerCount; ++i)
        for (int j = i + 1; j < kLayerCount; ++j) {
          bool ij = (rows[static_cast<size_t>(i)] >> j) & 1u, ji = (rows[static_cast<size_t>(j)] >> i) & 1u;
          if (ij != ji) Log::Warningf("{}: collisionMatrix rows {} and {} disagree; the layers will not collide", origin, i, j);
          // The matrix starts with all bits set, so pairs that do not collide must be written as
          // well.
          s.SetLayersCollide(i, j, ij && ji);
        }
      // The loop above starts at j = i + 1 and never reaches the diagonal, where a layer meets
      // itself.
      for (int i = 0; i < kLayerCount; ++i) s.SetLayersCollide(i, i, (rows[static_cast<size_t>(i)] >> i) & 1u);
    }
  }
  return s;
}

}  // namespace engine
