#include "engine/physics/PhysicsMaterial2D.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

bool PhysicsMaterial2D::FromJson(const Json& j, PhysicsMaterial2D& out, std::string& error) {
  if (!j.is_object()) {
    error = "a physics material must be {\"friction\": f, \"bounciness\": b}";
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k == "comment") continue;
    if (k != "friction" && k != "bounciness") {
      error = "unknown physics material key '" + k + "'";
      return false;
    }
    // 1e39 would read as an infinite friction, which the contact solver turns into NaN.
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1e6)) {
      error = "physics material \"" + k + "\" must be a number from 0 to 1000000";
      return false;
    }
    (k == "friction" ? out.friction : out.bounciness) = it->get<float>();
  }
  return true;
}

namespace {
// Materials live beside templates under Resources/, with their own extension so the template checker
// never mistakes them for templates ("Materials/Ice" -> Resources/Materials/Ice.physicsMaterial2D).
std::shared_ptr<void> LoadMaterial(Resources& res, const std::string& path) {
  auto file = res.FindFile(path, {".physicsMaterial2D"});
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto m = std::make_shared<PhysicsMaterial2D>();
  m->name = path;
  std::string error;
  try {
    if (PhysicsMaterial2D::FromJson(Json::parse(ss.str()), *m, error)) return m;
  } catch (const Json::exception& e) {
    error = e.what();
  }
  Log::Errorf("{}: {}", file.string(), error);
  return nullptr;
}

[[maybe_unused]] const bool materialLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(PhysicsMaterial2D), LoadMaterial);
  return true;
}();
}  // namespace

}  // namespace engine
