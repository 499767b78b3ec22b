// Project physics data, layer helpers, materials, and physics components declared in documents.
#include <gtest/gtest.h>

#include <fstream>

#include "PhysicsTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine::test {
namespace {

// Adds nothing to PhysicsTest; it gives these tests a suite name of their own, while log_, E(),
// Step() and Restart() are inherited.
class SettingsTest : public PhysicsTest {};

// Writes a collision matrix as JSON text, 32 rows of 32 digits, where '1' means the pair collides.
// Each ignored pair clears two cells so the matrix stays symmetric: {12, 22} clears column 22 of
// row 12 and column 12 of row 22, while {17, 17} clears one diagonal cell. Both numbers must lie
// in 0 to 31, because the indexing is unchecked.
std::string Matrix(std::initializer_list<std::pair<int, int>> ignored) {
  std::vector<std::string> rows(32, std::string(32, '1'));
  for (auto [a, b] : ignored) {
    rows[static_cast<size_t>(a)][static_cast<size_t>(b)] = '0';
    rows[static_cast<size_t>(b)][static_cast<size_t>(a)] = '0';
  }
  std::string out = "[";
  // No spaces are written, so a row and its comma take exactly 35 characters. The lopsided-cell
  // test computes a text position from that and breaks if the layout changes.
  for (size_t i = 0; i < rows.size(); ++i) out += (i ? ",\"" : "\"") + rows[i] + "\"";
  return out + "]";
}

TEST_F(SettingsTest, TheShippedProjectDataNamesTheLayersTheGameUses) {
  EXPECT_FALSE(log_->Contains("Physics2D.json")) << "the project file is found and valid";
  const std::pair<const char*, int> named[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                                               {"UI", 5},      {"YouLing", 9},       {"MuJia", 12},         {"ZhuaZi", 13},
                                               {"TiePao", 17}, {"TiePaoFly", 22}};
  for (auto [name, layer] : named) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::GetMask({"UI", "Water"}), (1 << 5) | (1 << 4));
  // The unknown name adds no bit, so the mask is 32, bit 5 alone. Its lookup gives -1, which must
  // not reach a shift; the log tells the caller which name was dropped.
  EXPECT_EQ(LayerMask::GetMask({"UI", "NoSuchLayer"}), 1 << 5);
  EXPECT_TRUE(log_->Contains("no layer named 'NoSuchLayer'"));
  EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f}));
  // Everything collides with everything, except: UI colliders, only there to be hit-tested, and the
  // fading ghost ship (9) meet nothing; the arm's claw (13) meets only the underwater floor (Water)
  // and a targeted cannon (17); torn frames (12) and knocked cannons (22) meet only the floor, a
  // targeted cannon and each other, so wreckage never traps the boat.
  const int only13 = (1 << 4) | (1 << 17);
  // Layers 12 and 22 share one row of the matrix, so their two bits are handled as a pair.
  const int wreck = (1 << 12) | (1 << 22);
  const int only12 = (1 << 4) | (1 << 17) | wreck;
  for (int a = 0; a < 32; ++a) {
    int expected;
    if (a == 5 || a == 9) expected = 0;
    else if (a == 13) expected = only13;
    else if (a == 12 || a == 22) expected = only12;
    else {
      // An ordinary layer starts with every bit except the five restricted layers. The matrix is
      // symmetric, so a restricted layer is added back wherever its own mask names this one:
      // layers 4 and 17 are in both only13 and only12, so they regain 13, 12 and 22 and miss just
      // 5 and 9, while layer 0 regains nothing.
      expected = ~((1 << 5) | (1 << 9) | (1 << 13) | wreck);
      if ((only13 >> a) & 1) expected |= 1 << 13;
      if ((only12 >> a) & 1) expected |= wreck;
    }
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(a), expected) << "layer " << a;
  }
}

TEST_F(SettingsTest, TheCollisionMatrixAndOtherKeysParseOrFallBackWithAMessage) {
  PhysicsSettings s = PhysicsSettings::Parse(
      R"({"gravity": [0, -20], "velocityIterations": 10, "collisionMatrix": )" + Matrix({{12, 22}, {17, 17}}) + "}", "t.json");
  EXPECT_EQ(s.gravity, (Vector2{0, -20}));
  EXPECT_EQ(s.velocityIterations, 10);
  EXPECT_FALSE(s.LayersCollide(12, 22));
  EXPECT_FALSE(s.LayersCollide(22, 12));
  EXPECT_FALSE(s.LayersCollide(17, 17));
  EXPECT_TRUE(s.LayersCollide(12, 17));
  // Row 12 loses bit 22 and nothing else; the {17, 17} entry touches only row 17.
  EXPECT_EQ(s.CollisionMask(12), ~(1u << 22));

  struct Bad {
    const char* text;
    const char* message;
  };
  // Each text breaks one thing: the syntax, a value's type, a number's range, the count of names,
  // the size of the matrix. The message is matched as a fragment, so its wording around that
  // fragment may change.
  const Bad bad[] = {
      {"not json", "not valid JSON"},
      {R"({"gravity": "down"})", "\"gravity\" must be [x, y]"},
      {R"({"velocityIterations": 0})", "\"velocityIterations\""},
      {R"({"layers": ["Default"]})", "must list 32 names"},
      {R"({"collisionMatrix": ["101"]})", "\"collisionMatrix\""},
  };
  for (const auto& b : bad) {
    // Cleared for each case, or a message left by an earlier text could satisfy this one's checks.
    log_->Clear();
    PhysicsSettings d = PhysicsSettings::Parse(b.text, "bad.json");
    EXPECT_TRUE(log_->Contains(b.message)) << b.text;
    EXPECT_TRUE(log_->Contains("bad.json")) << b.text;
    EXPECT_EQ(d.gravity, (Vector2{0, -9.81f})) << "defaults stay: " << b.text;
    // Layers 3 and 7 stand for the default matrix, which must survive even when the matrix itself
    // is the bad key.
    EXPECT_TRUE(d.LayersCollide(3, 7));
  }
  // A lopsided cell is named and the pair does not collide.
  std::string rows = Matrix({});
  // The position is 1 for the bracket, 1 for the first quote, 3 * 35 for rows 0 to 2, and 9 for
  // the column: character 116. Row 9, column 3 keeps its '1'.
  rows[1 + 1 + 3 * 35 + 9] = '0';  // row 3, column 9 only
  log_->Clear();
  PhysicsSettings lop = PhysicsSettings::Parse(R"({"collisionMatrix": )" + rows + "}", "lop.json");
  EXPECT_TRUE(log_->Contains("rows 3 and 9 disagree"));
  // Asked from the side whose own cell still says '1', so this shows that a zero on either side is
  // enough to stop the pair.
  EXPECT_FALSE(lop.LayersCollide(9, 3));
}

TEST_F(SettingsTest, PhysicsComponentsLoadFromDocumentsWithTheirDesignerFields) {
  // The crate carries one component of each kind under test. Its hinge names the other body by the
  // id "pin", which the loader has to turn into that object's Rigidbody2D. Enum fields are plain
  // numbers here, and the checks below fix their meaning: constraints 4 is FreezeRotation,
  // interpolation 1 is Interpolate.
  E().Scenes().RegisterDocument("phys", R"({"objects": [
    {"id": "pin", "name": "Pin", "components": [{"type": "Rigidbody2D", "bodyType": 2}]},
    {"name": "Crate", "position": [0, 3], "layer": 8, "components": [
      {"type": "Rigidbody2D", "id": "crateBody", "mass": 3, "gravityScale": 0.5, "drag": 1, "angularDrag": 2,
       "constraints": 4, "interpolation": 1, "sharedMaterial": {"friction": 0.1, "bounciness": 0.6}},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "density": 2},
      {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
      {"type": "EdgeCollider2D", "points": [[-1, 0], [1, 0]]},
      {"type": "CapsuleCollider2D", "size": [0.5, 2], "direction": 0},
      {"type": "HingeJoint2D", "connectedBody": {"ref": "pin"}, "anchor": [0, 1], "connectedAnchor": [0, 4],
       "autoConfigureConnectedAnchor": false, "useLimits": true, "limits": {"min": -10, "max": 20},
       "useMotor": true, "motor": {"motorSpeed": 30, "maxMotorTorque": 50}, "breakForce": 1000}
    ]}]})",
                                   "phys.json");
  ASSERT_TRUE(E().Scenes().LoadSceneNow("phys"));
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_TRUE(crate);
  auto* rb = crate->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(rb->Mass(), 3);
  EXPECT_FLOAT_EQ(rb->GravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(rb->Drag(), 1);
  EXPECT_FLOAT_EQ(rb->AngularDrag(), 2);
  EXPECT_EQ(rb->Constraints(), RigidbodyConstraints2D::FreezeRotation);
  EXPECT_EQ(rb->Interpolation(), RigidbodyInterpolation2D::Interpolate);
  ASSERT_TRUE(rb->SharedMaterial());
  EXPECT_FLOAT_EQ(rb->SharedMaterial()->bounciness, 0.6f);
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->Size(), (Vector2{2, 1}));
  EXPECT_FLOAT_EQ(box->Friction(), 0.1f) << "from the body's material";
  EXPECT_TRUE(crate->GetComponent<CircleCollider2D>()->IsTrigger());
  // Box, circle, polygon, edge and capsule; the trigger circle counts like the solid ones.
  EXPECT_EQ(rb->AttachedColliderCount(), 5);
  auto* hinge = crate->GetComponent<HingeJoint2D>();
  EXPECT_TRUE(hinge->IsCreated());
  EXPECT_EQ(hinge->ConnectedBody(), GameObject::Find("Pin")->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hinge->ConnectedAnchor(), (Vector2{0, 4}));
  EXPECT_FLOAT_EQ(hinge->Limits().max, 20);
  EXPECT_FLOAT_EQ(hinge->Motor().maxMotorTorque, 50);
  EXPECT_FLOAT_EQ(hinge->BreakForce(), 1000);
  // The crate stands at y 3 and the box is offset by 0.5, so the box is centred on this point and
  // spans y 3 to 4. The mask 1 << 8 selects the crate's layer 8.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3.5f}, 1 << 8), box);

  // A misspelt field fails the document with the file, object and field named.
  log_->Clear();
  E().Scenes().RegisterDocument("typo", R"({"objects": [{"name": "X", "components": [{"type": "Rigidbody2D", "gravityScal": 1}]}]})",
                                "typo.json");
  EXPECT_FALSE(E().Scenes().LoadSceneNow("typo"));
  EXPECT_TRUE(log_->Contains("typo.json"));
  EXPECT_TRUE(log_->Contains("gravityScal"));
}

TEST_F(SettingsTest, MaterialsLoadFromTheirOwnFilesUnderResources) {
  TempDir assets;
  std::filesystem::create_directories(assets.Path() / "Resources" / "Materials");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the restarted engine can read it.
  std::ofstream(assets.Path() / "Resources" / "Materials" / "Ice.physicsMaterial2D") << R"({"friction": 0.02, "bounciness": 0.2})";
  std::ofstream(assets.Path() / "Resources" / "Materials" / "Broken.physicsMaterial2D") << R"({"friction": "slippery"})";
  EngineOptions o;
  // The temporary directory is the only root listed and holds no Physics2D.json, hence the message
  // expected after the restart.
  o.assetRoots = {assets.Path().string()};
  Restart(o);
  EXPECT_TRUE(log_->Contains("Physics2D.json not found")) << "without the project file the defaults apply";
  // The path leaves out both the Resources folder and the file extension; the requested type is
  // given by the template argument.
  auto ice = Engine::Current().Resources().Load<PhysicsMaterial2D>("Materials/Ice");
  ASSERT_TRUE(ice);
  EXPECT_FLOAT_EQ(ice->friction, 0.02f);
  EXPECT_FLOAT_EQ(ice->bounciness, 0.2f);
  // A file that exists but does not parse gives null, as a missing one does, and the log names the
  // file.
  EXPECT_FALSE(Engine::Current().Resources().Load<PhysicsMaterial2D>("Materials/Broken"));
  EXPECT_TRUE(log_->Contains("Broken.physicsMaterial2D"));
  EXPECT_FALSE(Engine::Current().Resources().Load<PhysicsMaterial2D>("Materials/Missing"));

  // A bouncy material on the ball makes it come back up; the ground keeps the default.
  Ground();
  Rigidbody2D* ball = Ball("ball", {0, 2});
  ball->GetComponent<Collider2D>()->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.4f, 0.9f));
  // lowest starts above the drop height of 2, so the first step replaces it.
  float lowest = 10, after = 0;
  for (int i = 0; i < 100; ++i) {
    Step();
    lowest = std::min(lowest, ball->Position().y);
    // Heights count only once the ball has been below 0.6. lowest never rises again, so the
    // condition stays true from then on, and the starting height of 2 cannot pass for a bounce.
    if (lowest < 0.6f) after = std::max(after, ball->Position().y);
  }
  EXPECT_GT(after, 1.5f);
}

}  // namespace
}  // namespace engine::test
