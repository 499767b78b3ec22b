// In every world that retags its targets, each stage tags what it is about when it starts: each
// solid body a stage holds in its fields (the pillar under the statue, the god on his column) carries
// "DiaoXiang" after StartLeave, so the shells burst on it instead of flying through the stone.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "WorldScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Json;

struct Doc {
  // Object path ("AiJiLeave1/ShiZhu") by object id and by component id.
  std::map<std::string, std::string> pathOf;
  // Object ids of solid dynamic bodies.
  std::map<std::string, bool> solidBody;
  struct Stage {
    std::string path, type;
    std::vector<std::string> refs;
  };
  std::vector<Stage> stages;
};

bool IsSolidBody(const Json& o) {
  bool body = false, solid = false;
  for (const Json& c : o.value("components", Json::array())) {
    const std::string type = c.value("type", "");
    if (type == "Rigidbody2D") body = c.value("bodyType", 0) != 2;  // not static
    if (type.find("Collider2D") != std::string::npos && !c.value("isTrigger", false)) solid = true;
  }
  return body && solid;
}

void CollectRefs(const Json& v, std::vector<std::string>& out) {
  if (v.is_object() && v.contains("ref") && v["ref"].is_string()) out.push_back(v["ref"]);
  else if (v.is_array())
    for (const Json& e : v) CollectRefs(e, out);
}

void Walk(const Json& o, const std::string& parent, Doc& doc) {
  if (!o.is_object() || o.contains("template")) return;  // a template's insides are not in the document
  const std::string path = parent.empty() ? o.value("name", "") : parent + "/" + o.value("name", "");
  const std::string id = o.value("id", "");
  if (!id.empty()) {
    doc.pathOf[id] = path;
    doc.solidBody[id] = IsSolidBody(o);
  }
  for (const Json& c : o.value("components", Json::array())) {
    const std::string cid = c.value("id", "");
    if (!cid.empty()) {
      doc.pathOf[cid] = path;
      doc.solidBody[cid] = IsSolidBody(o);
    }
    if (c.contains("TagChanges")) {
      Doc::Stage s{path, c.value("type", ""), {}};
      for (const auto& [key, value] : c.items())
        if (key != "TagChanges") CollectRefs(value, s.refs);
      doc.stages.push_back(std::move(s));
    }
  }
  for (const Json& child : o.value("children", Json::array())) Walk(child, path, doc);
}

engine::GameObject* AtPath(const std::string& path) {
  const auto slash = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  engine::Transform* t = root->GetTransform()->Find(path.substr(slash + 1));
  return t ? t->GetGameObject() : nullptr;
}

class StageTargetTest : public engine::test::EngineTest {};

TEST_F(StageTargetTest, EveryStagesSolidBodiesAreTargetsOnceItStarts) {
  const auto scenes = test::WorldSceneNames();
  ASSERT_FALSE(scenes.empty());
  int retagging = 0;
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    std::ifstream in(engine::Paths::DefaultAssetRoots().front() / "Scenes" / (scene + ".json"));
    ASSERT_TRUE(in) << "the scene document";
    const Json json = Json::parse(in);
    Doc doc;
    for (const Json& o : json.value("objects", Json::array())) Walk(o, "", doc);
    // Worlds whose tool needs no target tag (the laser, the water gun, ...) retag nothing.
    if (doc.stages.empty()) continue;
    ++retagging;

    Restart();
    ASSERT_TRUE(E().Scenes().LoadSceneNow(scene));
    Step();
    int checked = 0;
    for (const Doc::Stage& s : doc.stages) {
      SCOPED_TRACE(s.path);
      engine::GameObject* go = AtPath(s.path);
      ASSERT_NE(go, nullptr);
      const engine::TypeInfo* type = engine::TypeRegistry::Find(s.type);
      ASSERT_NE(type, nullptr) << s.type;
      engine::Component* stage = engine::ComponentOf(go, *type);
      ASSERT_NE(stage, nullptr);
      const engine::MethodInfo* start = type->FindMethod("StartLeave");
      if (!start) continue;
      start->invoke(stage, {});
      Step();
      for (const std::string& id : s.refs) {
        if (!doc.solidBody[id]) continue;
        engine::GameObject* target = AtPath(doc.pathOf[id]);
        if (!target) continue;  // gone already (a stage may drop what it no longer needs)
        EXPECT_TRUE(target->CompareTag("DiaoXiang")) << doc.pathOf[id] << " is what the stage is about, but is tagged \""
                                                     << target->Tag() << "\"";
        ++checked;
      }
    }
    EXPECT_GT(checked, 0) << "no stage holds a solid body";
  }
  EXPECT_GT(retagging, 0) << "no world retags its targets";
}

}  // namespace
}  // namespace game
