/*
 * Feeds scene and template documents, as JSON text, to the scene loader and checks either the
 * objects that come out or the refusal. The DocumentTest fixture points the engine at a temporary
 * asset folder; templates have to be written there before a scene naming them is loaded. Scene
 * text skips the disk: it is registered under one fixed name and loaded on the spot. Successful
 * loads are then examined through GameObject::Find, failed ones through the log line they leave or
 * the unknown-type handler. The last test runs an engine of its own without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocument.h"
#include "engine/core/TypeLookup.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Assets of these tests live in a temporary folder.
class DocumentTest : public EngineTest {
 protected:
  // The folder is made once and kept if Configure runs again, so templates already written stay
  // available to a restarted engine.
  void Configure(EngineOptions& o) override {
    if (!assets_) assets_ = std::make_unique<TempDir>();
    o.assetRoots = {assets_->Path().string()};
  }
  // The path is relative to the asset root. Documents name a template without the Resources folder
  // and the extension: Resources/Prefabs/Boat.json is "Prefabs/Boat" to them.
  void Write(const std::string& rel, const std::string& text) {
    auto p = assets_->Path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Registers under the same name on each call, so one test can load many documents in turn. On
  // failure err receives the newest log line; on success, or with an empty log, it keeps its old
  // value, so a caller reusing one string must not read it after a load that worked.
  bool LoadScene(const std::string& text, std::string* err = nullptr) {
    Scene scratch;
    (void)scratch;
    // The third argument is the name that error messages give the document, which is why the tests
    // below look for Scenes/t.json although no such file is written.
    E().Scenes().RegisterDocument("t", text, "Scenes/t.json");
    bool ok = E().Scenes().LoadSceneNow("t");
    if (err && !ok && !log_->Lines().empty()) *err = log_->Lines().back().message;
    return ok;
  }
  std::unique_ptr<TempDir> assets_;
};

// The two objects refer to each other, and "a" names "b" before "b" appears in the list, so
// references can be settled only once all objects exist.
TEST_F(DocumentTest, ReadsFieldsReferencesAndEvents) {
  const char* doc = R"({"objects": [
    {"id": "a", "name": "A", "tag": "Ship", "layer": 4, "position": [1, 2, 3], "rotation": 90, "scale": 2,
     "components": [{"type": "Probe", "id": "pa", "label": "first", "count": 3, "speed": 1.5, "flag": true,
                     "offset": [1, 2], "tint": "#FF000080", "numbers": [1, 2, 3], "target": {"ref": "b"},
                     "buddy": {"ref": "b"}, "curve": [[0, 0], [1, 2]],
                     "onPoke": [{"target": {"ref": "b"}, "method": "Add", "arg": 4},
                                {"target": {"ref": "b"}, "component": "Probe", "method": "SetLabel", "arg": "poked"}]}],
     "children": [{"name": "Kid", "active": false}]},
    {"id": "b", "name": "B", "components": [{"type": "Probe", "buddy": {"path": "A"}}]}
  ]})";
  ASSERT_TRUE(LoadScene(doc));
  GameObject* a = GameObject::Find("A");
  ASSERT_NE(a, nullptr);
  auto* pa = a->GetComponent<Probe>();
  auto* pb = GameObject::Find("B")->GetComponent<Probe>();
  EXPECT_EQ(a->Tag(), "Ship");
  EXPECT_EQ(a->Layer(), 4);
  EXPECT_EQ(a->GetTransform()->Position(), (Vector3{1, 2, 3}));
  // A single rotation number is an angle in degrees about z, and a single scale number fills all
  // three axes.
  EXPECT_NEAR(a->GetTransform()->EulerAngles().z, 90, 1e-3);
  EXPECT_EQ(a->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(pa->label, "first");
  EXPECT_EQ(pa->count, 3);
  EXPECT_FLOAT_EQ(pa->speed, 1.5f);
  EXPECT_TRUE(pa->flag);
  // The document gives two numbers for three axes; z stays 0.
  EXPECT_EQ(pa->offset, (Vector3{1, 2, 0}));
  // The last two hex digits of the tint are alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(pa->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(pa->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pa->target.Get(), pb->GetGameObject());
  // The reference names an object, but the field holds a Probe, so the loader picks that object's
  // Probe. The same goes for the reference by path in the next check.
  EXPECT_EQ(pa->buddy.Get(), pb);
  EXPECT_EQ(pb->buddy.Get(), pa);
  EXPECT_FLOAT_EQ(pa->curve.Evaluate(1), 2);
  EXPECT_FALSE(a->GetTransform()->Find("Kid")->GetGameObject()->ActiveSelf());
  // Both calls run in listed order on B's Probe. The first leaves out the component and is matched
  // by method name alone, adding 4; the second names the component and sets the label.
  pa->onPoke.Invoke();
  EXPECT_EQ(pb->count, 4);
  EXPECT_EQ(pb->label, "poked");
}

TEST_F(DocumentTest, TemplateInstancesWithOverrides) {
  Write("Resources/Prefabs/Boat.json", R"({"object": {"name": "Boat", "components": [{"type": "Probe", "count": 1}],
      "children": [{"name": "Hull", "components": [{"type": "Probe", "label": "hull", "count": 2}]}]}})");
  // An override with a path applies to that child of the instance, one without a path to the
  // instance's root. In "boat/Hull" the part before the slash is the id and the rest a path below
  // that object.
  ASSERT_TRUE(LoadScene(R"({"objects": [
    {"template": "Prefabs/Boat", "id": "boat", "name": "MyBoat", "position": [5, 0],
     "overrides": [{"path": "Hull", "type": "Probe", "fields": {"count": 9}}, {"type": "Probe", "fields": {"speed": 2}}]},
    {"name": "Watcher", "components": [{"type": "Probe", "target": {"ref": "boat/Hull"}, "buddy": {"ref": "boat"}}]}
  ]})"));
  GameObject* boat = GameObject::Find("MyBoat");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->GetTransform()->Position().x, 5);
  EXPECT_FLOAT_EQ(boat->GetComponent<Probe>()->speed, 2);
  // The override replaced only speed. The count of 1 still comes from the template, while the
  // hull's 2 became 9.
  EXPECT_EQ(boat->GetComponent<Probe>()->count, 1);
  auto* hull = boat->GetTransform()->Find("Hull")->GetGameObject();
  EXPECT_EQ(hull->GetComponent<Probe>()->count, 9);
  auto* w = GameObject::Find("Watcher")->GetComponent<Probe>();
  EXPECT_EQ(w->target.Get(), hull);
  EXPECT_EQ(w->buddy.Get(), boat->GetComponent<Probe>());
  // The template itself is untouched and never woke up.
  GameObject* proto = Engine::Current().Resources().LoadTemplate("Prefabs/Boat");
  // Still 2: the override of 9 went to the instance and not to the shared template.
  EXPECT_EQ(proto->GetTransform()->Find("Hull")->GetGameObject()->GetComponent<Probe>()->count, 2);
  EXPECT_FALSE(proto->GetComponent<Probe>()->HasAwoken());
}

// Every malformed case fails whole, with one message that names the file, the object and the field.
TEST_F(DocumentTest, MalformedDocumentsFailWithOneClearMessage) {
  allowUnknownTypes_ = true;  // one case names a type on purpose
  // A template that lists itself as a child would expand without end, so the loader has to notice
  // the cycle.
  Write("Resources/Prefabs/Self.json", R"({"object": {"name": "S", "children": [{"template": "Prefabs/Self"}]}})");
  // Every string in mentions must occur in the one message. The object is given by its path, so a
  // fault in child B of A is reported as 'A/B'.
  const struct { const char* name; const char* doc; std::vector<std::string> mentions; } cases[] = {
      {"bad JSON", R"({"objects": [ {"name": "A", } ]})", {"Scenes/t.json", "not valid JSON"}},
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"Scenes/t.json", "'A'", "unknown component 'Nope'"}},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})", {"'A'", "Probe", "unknown field 'colour'"}},
      {"wrong type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "count": "three"}]}]}]})", {"'A/B'", "field 'count'", "whole number"}},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": {"ref": "ghost"}}]}]})", {"'A'", "field 'target'", "unknown id 'ghost'"}},
      {"wrong component kind", R"({"objects": [{"id": "x", "name": "X"}, {"name": "A", "components": [{"type": "Probe", "buddy": {"ref": "x"}}]}]})", {"field 'buddy'", "no component Probe"}},
      {"unknown event method", R"({"objects": [{"id": "x", "name": "X", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": {"ref": "x"}, "method": "Jump"}]}]}]})", {"field 'onPoke'", "'Jump'"}},
      {"event argument kind", R"({"objects": [{"id": "x", "name": "X", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": {"ref": "x"}, "method": "Add", "arg": "two"}]}]}]})", {"field 'onPoke'", "whole number"}},
      {"missing template", R"({"objects": [{"template": "Prefabs/Ghost"}]})", {"Prefabs/Ghost"}},
      {"template containing itself", R"({"objects": [{"template": "Prefabs/Self"}]})", {"contains itself"}},
      {"duplicate id", R"({"objects": [{"id": "x", "name": "X"}, {"id": "x", "name": "Y"}]})", {"duplicate id 'x'"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stands for the scene that was there before. It is made anew for each row and must survive
    // the failed load.
    GameObject::Create("Before");
    // Cleared per row, so the error count below covers this document alone and the last line
    // belongs to it.
    log_->Clear();
    std::string err;
    EXPECT_FALSE(LoadScene(c.doc, &err));
    for (auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    // Nothing half-built is left, and the old scene stays.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // Where X occurs it is a well-formed object listed beside the broken one; it must vanish too,
    // since a document loads whole or not at all.
    EXPECT_EQ(GameObject::Find("X"), nullptr);
    EXPECT_NE(GameObject::Find("Before"), nullptr);
    EXPECT_EQ(log_->Count(LogType::Error), 1u) << "one message per broken document";
    DestroyImmediate(GameObject::Find("Before"));
  }
}

// A program knows only the types of the libraries it links. A document naming another type is
// refused and reported to the unknown-type handler even with the log off, so a test cannot miss it;
// a template on disk is not looked at until something loads it.
TEST_F(DocumentTest, AnUnregisteredTypeIsReportedOnlyWhenADocumentNamingItLoads) {
  allowUnknownTypes_ = true;  // this test listens itself
  std::vector<std::string> seen;
  UnknownTypeHandler previous =
      SetUnknownTypeHandler([&seen](const std::string& type, const std::string& where) { seen.push_back(where + ": " + type); });
  Write("Resources/Prefabs/Above.json", R"({"object": {"name": "U", "components": [{"type": "Probe"}, {"type": "AboveUs"}]}})");
  Write("Resources/Prefabs/Plain.json", R"({"object": {"name": "P", "components": [{"type": "Probe"}]}})");
  // With the log off the handler is the only way to hear of the type, so the loads below ask for
  // no error text.
  Log::SetEnabled(false);
  EXPECT_TRUE(LoadScene(R"({"objects": [{"template": "Prefabs/Plain"}]})"));
  EXPECT_TRUE(seen.empty()) << "Prefabs/Above is never loaded";

  // The place reported is the document that holds the name: the scene for a component or an
  // override, the template's own file for a type inside a template. An event call is reported as
  // such, with no file.
  const struct { const char* name; const char* doc; const char* reported; } cases[] = {
      {"component", R"({"objects": [{"name": "A", "components": [{"type": "AboveUs"}]}]})", "Scenes/t.json: AboveUs"},
      {"override", R"({"objects": [{"template": "Prefabs/Plain", "overrides": [{"type": "AboveUs", "fields": {}}]}]})",
       "Scenes/t.json: AboveUs"},
      {"event call", R"({"objects": [{"id": "x", "name": "X", "components": [{"type": "Probe"}]},
          {"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": {"ref": "x"}, "component": "AboveUs", "method": "Add"}]}]}]})",
       "an event call: AboveUs"},
      {"template inside", R"({"objects": [{"template": "Prefabs/Above"}]})", "Resources/Prefabs/Above.json: AboveUs"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    EXPECT_FALSE(LoadScene(c.doc));
    // Comparing with a list of one also rules out a second report for the same name.
    EXPECT_EQ(seen, std::vector<std::string>{c.reported});
  }
  Log::SetEnabled(true);
  // The handler installed above refers to the local list "seen", so it must be gone before this
  // test returns.
  SetUnknownTypeHandler(std::move(previous));
}

// 1e39 is a valid JSON number that no float holds: read as infinity it reached the physics, whose
// assertion aborted the game. Each such number fails the document, naming where it is.
TEST_F(DocumentTest, NumbersAFieldCannotHoldFailNamingTheObjectAndField) {
  // A float ends near 3.4e38 and an int at 2147483647, and each row goes past one of these or past
  // the layer range. 4294967301 is 2^32 + 5: cut to 32 bits it becomes 5, a valid layer, so the
  // check must be made on the full number. The lowest 64-bit number would be cut to 0 in the same
  // way.
  const struct { const char* name; const char* doc; std::vector<std::string> mentions; } cases[] = {
      {"position", R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})", {"Scenes/t.json", "'A'", "'position'", "out of range"}},
      {"rotation angle", R"({"objects": [{"name": "A", "children": [{"name": "B", "rotation": -1e39}]}]})", {"'A/B'", "'rotation'", "out of range"}},
      {"rotation list", R"({"objects": [{"name": "A", "rotation": [0, 0, 4e38]}]})", {"'A'", "'rotation'"}},
      {"scale", R"({"objects": [{"name": "A", "scale": 1e300}]})", {"'A'", "'scale'", "out of range"}},
      {"float field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": -3.5e38}]}]})", {"field 'speed'", "out of range"}},
      {"vector field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": [1, 2, 1e39]}]}]})", {"field 'offset'", "out of range"}},
      {"whole number too big", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 4294967301}]}]})", {"field 'count'", "out of range"}},
      {"whole number in a list", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, -9223372036854775808]}]}]})", {"field 'numbers'", "out of range"}},
      {"layer wrapping to 5", R"({"objects": [{"name": "A", "layer": 4294967301}]})", {"'A'", "\"layer\" must be 0 to 31"}},
      {"event argument", R"({"objects": [{"id": "x", "name": "X", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": {"ref": "x"}, "method": "Add", "arg": 3000000000}]}]}]})", {"field 'onPoke'", "out of range"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_->Clear();
    std::string err;
    EXPECT_FALSE(LoadScene(c.doc, &err));
    for (auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    // The bad number may sit in a child or a component, yet the enclosing object must not be left
    // behind either.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(log_->Count(LogType::Error), 1u) << "one message per broken document";
  }
  // The largest values that do fit still load.
  EXPECT_TRUE(LoadScene(R"({"objects": [{"name": "A", "position": [3.4e38, -3.4e38], "components": [{"type": "Probe", "count": 2147483647, "numbers": [-2147483648]}]}]})"));
}

// One object level per recursion of the builder: thousands of levels ran the stack out.
TEST_F(DocumentTest, ObjectsNestedTooDeeplyAreRefused) {
  // Writes all the openings, then as many closings. Two levels give an object N whose children
  // list holds one N with an empty list.
  auto nested = [](int levels) {
    std::string doc = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) doc += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) doc += "]}";
    return doc + "]}";
  };
  std::string err;
  // 256 levels is the last depth that loads, so 257 below tests the edge itself, and 100000 that
  // the refusal comes before the stack is used up.
  EXPECT_TRUE(LoadScene(nested(256), &err)) << err;
  log_->Clear();
  for (int levels : {257, 100000}) {
    SCOPED_TRACE(levels);
    EXPECT_FALSE(LoadScene(nested(levels), &err));
    EXPECT_NE(err.find("Scenes/t.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nested more than 256 levels"), std::string::npos) << err;
  }
  // A template is built by the same loader.
  Write("Resources/Prefabs/Deep.json", R"({"object": )" + nested(300).substr(13, nested(300).size() - 15) + "}");
  // The template text above is nested(300) without its first 13 characters, the opening of the
  // objects list, and without the 2 that close it. That leaves the single outer object for the
  // "object" key.
  EXPECT_FALSE(LoadScene(R"({"objects": [{"template": "Prefabs/Deep"}]})", &err));
  EXPECT_NE(err.find("nested more than 256 levels"), std::string::npos) << err;
}

// Runs without the fixture, so it sets up its own data folder and engine. Reaching the end matters
// as much as the results.
TEST(DocumentFuzzSmoke, GarbageNeverCrashes) {
  TempDir data;
  EngineOptions o;
  o.dataDir = data.Path().string();
  Engine e(o);
  Log::SetEcho(false);
  const char* inputs[] = {"", "[]", "null", "{\"objects\": 3}", "{\"objects\": [1, 2]}", "{\"objects\": [{\"children\": 5}]}",
                          "{\"objects\": [{\"components\": [{\"type\": 5}]}]}", "{\"object\": {}}", "\xff\xfe"};
  // The inputs range from text that does not parse, through valid JSON with the wrong root, to a
  // right root with wrong types inside. The "object" form belongs to templates and is refused as a
  // scene.
  for (const char* in : inputs) {
    Scene s;
    (void)s;
    e.Scenes().RegisterDocument("g", in, "g");
    EXPECT_FALSE(e.Scenes().LoadSceneNow("g")) << in;
  }
  // The echo switch is static and outlasts this engine, so it is turned back on for the tests that
  // follow.
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine::test
