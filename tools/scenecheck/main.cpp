// Loads every scene and template under the asset folders, resolving every reference and designer-event
// target, and fails when any document is broken. The tests run it so broken content fails CI.
//
// `scenecheck --enums FILE` instead compares the scene generators' table of enum numbers (written by
// tools/scenegen/scenelib.py --enums FILE) with the enums the scenes store, member by member.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocument.h"
#include "engine/core/Paths.h"
#include "core/GameTags.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITweener.h"
#include "gameplay/triggers/TriggerTypes.h"
#include "worlds/aiji/AiJiBreakZhuZi.h"

namespace fs = std::filesystem;

namespace {
// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which no JSON
// parser accepts, so callers see it as a document that does not parse.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A template document is a JSON object whose only keys are "object" and "comment".
bool LooksLikeTemplate(const std::string& text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value to
  // be tested on the next line.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("object")) return false;
  // One foreign key is enough to rule a document out, which keeps other JSON data under Resources
  // from being loaded as a template. An object with "object" and "comment" passes; one with
  // "object" and "width" does not.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "object" && it.key() != "comment") return false;
  return true;
}
using Members = std::map<std::string, int>;

// The enums whose numbers scenes store, as the code defines them.
#define MEMBER(E, m) {#m, static_cast<int>(E::m)}
// Builds the reference table from the compiler's own values: MEMBER(Tag, Player) becomes the pair
// of "Player" and the number of Tag::Player, so name and number cannot drift apart, and a renamed
// member stops the build. C++ cannot list an enum's members, so a new one has to be added here by
// hand.
std::map<std::string, Members> CodeEnums() {
  using Tag = game::GameTags::GameTag;
  using Filter = game::ColliderTagFilter;
  using Kind = game::ColliderKind;
  using Body = engine::RigidbodyType2D;
  using Freeze = engine::RigidbodyConstraints2D;
  using Style = engine::UITweenStyle;
  using Method = engine::UITweenMethod;
  using Event = engine::UICameraEventType;
  using Shape = engine::ParticleShape;
  using Space = engine::SimulationSpace;
  using Strength = game::AiJiBreakZhuZi::BreakStrength;
  // The outer keys are the full names that the generators' table uses, not the short aliases
  // above. The Freeze entries are written out because their table names lack the Freeze prefix
  // that the code's members carry.
  return {
      {"game::GameTags::GameTag",
       {MEMBER(Tag, Player), MEMBER(Tag, Enemy), MEMBER(Tag, Ship), MEMBER(Tag, ChuFa), MEMBER(Tag, PaoDan),
        MEMBER(Tag, DiaoXiang), MEMBER(Tag, BaoShi), MEMBER(Tag, ZhuaZi), MEMBER(Tag, Water), MEMBER(Tag, ShiTou),
        MEMBER(Tag, TuoBan), MEMBER(Tag, ShiZhu), MEMBER(Tag, BaiSe), MEMBER(Tag, JiGuangPao), MEMBER(Tag, hitobj),
        MEMBER(Tag, hitobj2), MEMBER(Tag, ShuiChengTiePao), MEMBER(Tag, TengWan)}},
      {"game::ColliderTagFilter",
       {MEMBER(Filter, Ship), MEMBER(Filter, DiaoXiang), MEMBER(Filter, Water), MEMBER(Filter, AnNiu)}},
      {"game::ColliderKind", {MEMBER(Kind, Box), MEMBER(Kind, Polygon)}},
      {"engine::RigidbodyType2D", {MEMBER(Body, Dynamic), MEMBER(Body, Kinematic), MEMBER(Body, Static)}},
      {"engine::RigidbodyConstraints2D",
       {MEMBER(Freeze, None), {"PositionX", static_cast<int>(Freeze::FreezePositionX)},
        {"PositionY", static_cast<int>(Freeze::FreezePositionY)}, {"Rotation", static_cast<int>(Freeze::FreezeRotation)},
        {"Position", static_cast<int>(Freeze::FreezePosition)}, {"All", static_cast<int>(Freeze::FreezeAll)}}},
      {"engine::UITweenStyle", {MEMBER(Style, Once), MEMBER(Style, Loop), MEMBER(Style, PingPong)}},
      {"engine::UITweenMethod",
       {MEMBER(Method, Linear), MEMBER(Method, EaseIn), MEMBER(Method, EaseOut), MEMBER(Method, EaseInOut),
        MEMBER(Method, BounceIn), MEMBER(Method, BounceOut)}},
      {"engine::UICameraEventType",
       {MEMBER(Event, World_3D), MEMBER(Event, UI_3D), MEMBER(Event, World_2D), MEMBER(Event, UI_2D)}},
      {"engine::ParticleShape",
       {MEMBER(Shape, Circle), MEMBER(Shape, Cone), MEMBER(Shape, Box), MEMBER(Shape, Edge), MEMBER(Shape, Sphere),
        MEMBER(Shape, Point)}},
      {"engine::SimulationSpace", {MEMBER(Space, Local), MEMBER(Space, World)}},
      {"game::AiJiBreakZhuZi::BreakStrength", {MEMBER(Strength, Nomal), MEMBER(Strength, Stronger)}},
  };
}
#undef MEMBER

// Every enum and member of the table must be the code's, with the code's number, and the table must
// name every member the code has: a scene generator then cannot write a number the code reads otherwise.
int CheckEnums(const fs::path& file) {
  auto table = nlohmann::json::parse(ReadAll(file), nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    std::fprintf(stderr, "scenecheck: %s is no enum table\n", file.string().c_str());
    return 1;
  }
  // Mismatches are counted instead of ending the run at the first, so one run reports them
  // together.
  int failures = 0;
  auto code = CodeEnums();
  for (auto& [name, members] : code) {
    if (!table.contains(name) || !table[name].is_object()) {
      std::fprintf(stderr, "scenecheck: the enum table has no %s\n", name.c_str());
      ++failures;
      // A missing enum counts as one mismatch; its members are not reported one by one.
      continue;
    }
    for (auto& [m, v] : members) {
      auto& t = table[name];
      if (!t.contains(m)) {
        std::fprintf(stderr, "scenecheck: the enum table has no %s.%s (%d)\n", name.c_str(), m.c_str(), v);
        ++failures;
      } else if (!t[m].is_number_integer() || t[m].get<int>() != v) {
        std::fprintf(stderr, "scenecheck: %s.%s is %s in the enum table, %d in the code\n", name.c_str(), m.c_str(),
                     t[m].dump().c_str(), v);
        ++failures;
      }
    }
  }
  // The second pass goes the other way, from the table to the code, and finds names that the code
  // does not have. Numbers need no second look, since the first pass compared those of all shared
  // members.
  for (auto it = table.begin(); it != table.end(); ++it) {
    auto found = code.find(it.key());
    if (found == code.end()) {
      std::fprintf(stderr, "scenecheck: the code has no enum %s (add it to CodeEnums)\n", it.key().c_str());
      ++failures;
      continue;
    }
    for (auto m = it->begin(); m != it->end(); ++m)
      if (!found->second.count(m.key())) {
        std::fprintf(stderr, "scenecheck: the code has no %s.%s\n", it.key().c_str(), m.key().c_str());
        ++failures;
      }
  }
  std::fprintf(stderr, "scenecheck: %zu enums checked, %d mismatches\n", code.size(), failures);
  return failures == 0 ? 0 : 1;
}
}  // namespace

// Has two modes that share the exit code: 0 when nothing is wrong, 1 otherwise, which is what lets
// a test run fail on it. In the scene mode each argument is an asset root.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--enums") return CheckEnums(argv[2]);
  engine::EngineOptions o;
  // No window is needed for loading, and the data folder lies under the system's temporary
  // directory, apart from a player's own data.
  o.headless = true;
  o.dataDir = (fs::temp_directory_path() / "boat-scenecheck").string();
  for (int i = 1; i < argc; ++i) o.assetRoots.push_back(argv[i]);
  engine::Engine e(o);
  int failures = 0, scenes = 0, templates = 0;
  // Holds the names already met, with "t:" for templates and "s:" for scenes so that equal names
  // of the two kinds do not clash. When two roots have the same name, the file in the earlier root
  // is checked and the later one skipped.
  std::set<std::string> seen;
  for (auto& root : e.Paths().AssetRoots()) {
    std::error_code ec;
    fs::path res = root / "Resources";
    if (fs::is_directory(res, ec))
      for (auto& f : fs::recursive_directory_iterator(res, ec)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        // Templates are known by their path below Resources without the extension:
        // Resources/Prefabs/Boat.json becomes "Prefabs/Boat".
        std::string rel = fs::relative(f.path(), res).replace_extension("").generic_string();
        // The name is recorded before the content is looked at, so even a file that is no template
        // hides one of the same name in a later root.
        if (!seen.insert("t:" + rel).second) continue;
        if (!LooksLikeTemplate(ReadAll(f.path()))) continue;
        ++templates;
        // Loads by name through the engine, the way templates are addressed, and not from the text
        // read above.
        if (!engine::Engine::Current().Resources().LoadTemplate(rel)) {
          std::fprintf(stderr, "scenecheck: template %s is broken\n", rel.c_str());
          ++failures;
        }
      }
    fs::path sc = root / "Scenes";
    if (fs::is_directory(sc, ec))
      for (auto& f : fs::directory_iterator(sc, ec)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        std::string name = f.path().stem().string();
        if (!seen.insert("s:" + name).second) continue;
        ++scenes;
        // Each scene is built into a fresh scene of its own, so objects of one document cannot
        // satisfy a reference in another.
        engine::Scene scratch;
        std::string err;
        if (!engine::SceneBuilder::BuildScene(ReadAll(f.path()), "Scenes/" + name + ".json", scratch, &err)) {
          ++failures;
        } else {
          // The engine has to take the built scene down before scratch goes out of scope at the
          // end of this round.
          e.DestroyScene(&scratch);
        }
      }
  }
  engine::Log::SetEnabled(true);
  std::fprintf(stderr, "scenecheck: %d scenes, %d templates, %d broken\n", scenes, templates, failures);
  return failures == 0 ? 0 : 1;
}
