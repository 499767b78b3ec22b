// The light-beam pieces: gems pass the beam on in their colour, mirrors reflect it keeping its
// colour, receivers of the matching colour fill per physics step and shatter once, a loop of mirrors
// stops, and the prism gathers two seconds of light and teleports the boat.
#include <gtest/gtest.h>

#include "engine/core/SceneEvent.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/beams/BaoShiJieShouScript.h"
#include "gameplay/beams/BaoShiScript.h"
#include "gameplay/beams/BeamFixture.h"
#include "gameplay/beams/SanLengJingJieShouScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/JiGuangShipScript.h"

namespace game::test {

// Registered in a source file and not beside the class, since every source including the fixture
// header would otherwise register it again.
ENGINE_REGISTER_COMPONENT(RecordingReceiver)

namespace {

// Builds gems, mirrors and receivers in code and wires their fields by hand, as a scene would. The
// tests start the laser first and then put pieces in its path, so nothing is lit while the gun is
// still turning.
class PuzzleTest : public BeamTest {
 protected:
  // A gem or mirror with its onward line (two chain points).
  BaoShiScript* Piece(const std::string& name, engine::Vector3 at, GemKind kind, GemColor colour = GemColor::None,
                      float angle = 0, engine::Vector2 size = {1, 1}) {
    engine::GameObject* go = Box(name, at, size, "BaoShi", false, angle);
    auto* piece = go->AddComponent<BaoShiScript>();
    piece->baoShiType = kind;
    piece->baoShiColor = colour;
    engine::GameObject* in = engine::GameObject::Create(name + " in");
    engine::GameObject* out = engine::GameObject::Create(name + " out");
    engine::GameObject* lineGo = engine::GameObject::Create(name + " line");
    piece->lineRenderer = lineGo->AddComponent<engine::LineRenderer>();
    auto* tool = lineGo->AddComponent<LineRendererTool>();
    // The chain holds the same two objects as StartObj and EndObj below, so the position a test
    // reads from EndObj is also the line's end point.
    tool->Chains = {engine::Ref<engine::Transform>(in->GetTransform()), engine::Ref<engine::Transform>(out->GetTransform())};
    piece->lineRendererTool = tool;
    piece->StartObj = in;
    piece->EndObj = out;
    return piece;
  }
  // The collider is a unit square around `at`, so a beam from below meets it half a unit under the
  // centre: a receiver at y 12 is struck at 11.5.
  BaoShiJieShouScript* GemReceiver(const std::string& name, engine::Vector3 at, GemColor colour, float speed = 1) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("BaoShi");
    go->GetTransform()->SetPosition(at);
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    auto* r = go->AddComponent<BaoShiJieShouScript>();
    r->polygonCollider2D = poly;
    r->baoShiColor = colour;
    r->Speed = speed;
    engine::GameObject* glow = engine::GameObject::Create(name + " glow");
    // Hidden at first, so that a visible glow can only come from the beam.
    glow->SetActive(false);
    r->JieShouBaoShiGuang = glow;
    engine::GameObject* mask = engine::GameObject::Create(name + " fill");
    r->MaskPlane = mask;
    // The fill travels one unit, from below the receiver up to it, by value / 100. For a receiver
    // at y 8, a value of 25 puts it at 7.25.
    r->StartPos = at - engine::Vector3{0, 1, 0};
    r->EndPos = at;
    return r;
  }
  // A laser at the origin shooting straight up.
  JiGuangPaoScript* UpwardLaser() {
    // A tap at 25 degrees gets the gun firing, and the 2.1 s wait inside FireAlong covers its
    // turn. Only then is the gun set upright by hand; the last step casts the beam along the new
    // direction.
    JiGuangPaoScript* gun = Laser({0, 0, 0});
    FireAlong(gun, 25);
    gun->GetTransform()->SetEulerAngles({0, 0, 0});
    Step();
    return gun;
  }
};

TEST_F(PuzzleTest, ColoursTravelAlongTheBeamAndOnlyTheMatchingReceiverFills) {
  struct Case {
    const char* name;
    GemKind kind;
    // Red for the mirror too, on purpose: its None receiver still fills, which shows that a mirror
    // does not put its own colour on the beam.
    GemColor pieceColour;
    GemColor receiverColour;
    bool fills;
  };
  const Case cases[] = {
      {"a red gem passes red on to a red receiver", GemKind::BaoShi, GemColor::Red, GemColor::Red, true},
      {"a red gem's beam only lights a blue receiver's glow", GemKind::BaoShi, GemColor::Red, GemColor::Blue, false},
      {"a mirror keeps the laser's colour 0 for a None receiver", GemKind::JingZi, GemColor::Red, GemColor::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JiGuangPaoScript* gun = UpwardLaser();
    BaoShiJieShouScript* target = nullptr;
    BaoShiScript* piece = nullptr;
    if (c.kind == GemKind::BaoShi) {
      piece = Piece("Gem", {0, 6, 0}, GemKind::BaoShi, c.pieceColour);
      target = GemReceiver("Receiver", {0, 12, 0}, c.receiverColour);
    } else {
      // A mirror turned 45 degrees sends the upward beam to the right.
      piece = Piece("Mirror", {0, 6, 0}, GemKind::JingZi, c.pieceColour, 45, {2, 0.2f});
      target = GemReceiver("Receiver", {6, 6, 0}, c.receiverColour);
    }
    Step(5);
    EXPECT_EQ(piece->GetActive(), BeamTargetState::Active);
    EXPECT_TRUE(target->JieShouBaoShiGuang->ActiveSelf()) << "the glow shows whatever the colour";
    // Compared with the expected flag both ways, so the blue receiver must stay inactive and empty
    // even though its glow is on.
    EXPECT_EQ(target->GetActive() == BeamTargetState::Active, c.fills);
    EXPECT_EQ(target->value > 0, c.fills);
    EXPECT_TRUE(piece->lineRenderer->Enabled()) << "the onward line shows";
    // The line ends on the near face and not at the centre: 6 - 0.5 = 5.5 to the right for the
    // mirror, 12 - 0.5 = 11.5 upward for the gem.
    const engine::Vector3 end = piece->EndObj->GetTransform()->Position();
    if (c.kind == GemKind::JingZi) EXPECT_NEAR(end.x, 5.5f, 0.05f) << "the reflected line ends on the receiver";
    else EXPECT_NEAR(end.y, 11.5f, 0.05f);

    // Without its handlers the gun stops firing, and a single step has to carry that through the
    // piece to the receiver behind it.
    gun->RemoveFingerHandlers();
    Step();
    EXPECT_EQ(piece->GetActive(), BeamTargetState::Idle);
    EXPECT_EQ(target->GetActive(), BeamTargetState::Idle);
    EXPECT_FALSE(piece->lineRenderer->Enabled());
    // The next case builds in the same places, so gun, piece and receiver must go first. The line,
    // glow and fill objects have no colliders and can stay without stopping a beam.
    for (engine::GameObject* o : {gun->GetGameObject(), piece->GetGameObject(), target->GetGameObject()}) engine::Destroy(o);
    Step();
  }
}

TEST_F(PuzzleTest, AGemWhoseRayHitsNothingKeepsItsLineEnd20UnitsOut) {
  UpwardLaser();
  BaoShiScript* gem = Piece("Gem", {0, 6, 0}, GemKind::BaoShi, GemColor::Blue);
  Step(3);
  // The 20 units count from where the beam enters the gem, its lower face at 5.5, which gives 25.5
  // and not 26.
  EXPECT_NEAR(gem->EndObj->GetTransform()->Position().y, 5.5f + 20, 0.05f);
  EXPECT_EQ(gem->GetHitObj(), nullptr);
}

TEST_F(PuzzleTest, AReceiverFillsBySpeedPerPhysicsStepResumesAfterAPauseAndActivatesItsEventOnce) {
  JiGuangPaoScript* gun = UpwardLaser();
  BaoShiJieShouScript* r = GemReceiver("Receiver", {0, 8, 0}, GemColor::None, 0.5f);
  int activations = 0;
  r->stageActiveEvent.AddListener([&] { ++activations; });
  Step(2);
  ASSERT_EQ(r->GetActive(), BeamTargetState::Active);
  // The two frames above may already have filled a little, so the gain is measured from here.
  const float v0 = r->value;
  // 50 physics steps a second at 60 frames a second: one second is 50 steps.
  StepGame(1);
  // 50 steps at 0.5 give 25. One step more or less may fall into the second, hence a tolerance of
  // one step's fill plus rounding.
  EXPECT_NEAR(r->value - v0, 50 * 0.5f, 0.5f + 0.01f);
  EXPECT_NEAR(r->MaskPlane->GetTransform()->Position().y, 7 + r->value / 100, 0.02f) << "the fill rises with the value";

  gun->SetCanNotFire(true);
  Step(2);
  // Read two frames after the gun is stopped, once the beam has left; from then on the value must
  // not change at all, so an exact comparison is right.
  const float paused = r->value;
  StepGame(0.5);
  EXPECT_EQ(r->value, paused) << "no fill while unlit";
  gun->SetCanNotFire(false);
  // Lifting the ban is followed by a fresh tap to make the gun fire. The tap lies 45 degrees to
  // the right, so the gun is turned upright again afterwards.
  Down(ScreenOf(AtDepth(4, 4, 10)));
  StepGame(2.1);
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  Step(3);
  EXPECT_GT(r->value, paused) << "goes on from where it stopped";
  EXPECT_EQ(activations, 1) << "the first activation only";
}

TEST_F(PuzzleTest, SeveralPhysicsStepsInOneFrameShatterTheReceiverOnce) {
  UpwardLaser();
  // At 40 a step, the five steps of the long frame add 200, twice the 100 that makes a full fill.
  // The limit is passed with steps still to come in that frame, and those must not shatter it
  // again.
  BaoShiJieShouScript* r = GemReceiver("Receiver", {0, 8, 0}, GemColor::None, 40);
  auto* piece = engine::GameObject::Create("Stone")->AddComponent<engine::Rigidbody2D>();
  // Starts kinematic, so that finding it dynamic at the end proves the receiver released it.
  piece->SetBodyType(engine::RigidbodyType2D::Kinematic);
  r->rigidbody2Ds = {engine::Ref<engine::Rigidbody2D>(piece)};
  int breaks = 0;
  r->stageEvent.AddListener([&] { ++breaks; });
  Step(2);
  ASSERT_EQ(r->GetActive(), BeamTargetState::Active);
  // A long frame: five physics steps before the beam looks again.
  static_cast<engine::VirtualClock&>(E().Clock()).Advance(0.1);
  Step();
  EXPECT_TRUE(r->IsShattering());
  EXPECT_FALSE(r->polygonCollider2D->Enabled());
  StepGame(1.5);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(piece->BodyType(), engine::RigidbodyType2D::Dynamic) << "the stones fall";
  EXPECT_EQ(r->GetActive(), BeamTargetState::Idle) << "the beam passed on once the collider was off";
}

TEST_F(PuzzleTest, MirrorsThatSendTheBeamBackIntoThemselvesStopAtTheRepeatAndLogOnce) {
  // Has to exist before the mirrors are lit, or the one message could be missed.
  engine::test::LogCapture log;
  UpwardLaser();
  // Two mirrors facing each other across the beam: A sends it left to B, B sends it back to A.
  BaoShiScript* a = Piece("A", {0, 6, 0}, GemKind::JingZi, GemColor::None, -45, {2, 0.2f});
  // Standing upright, B is struck head on, so the beam returns along its own path to A.
  BaoShiScript* b = Piece("B", {-6, 6, 0}, GemKind::JingZi, GemColor::None, 90, {2, 0.2f});
  Step(5);
  EXPECT_EQ(a->GetActive(), BeamTargetState::Active);
  EXPECT_EQ(b->GetActive(), BeamTargetState::Active);
  EXPECT_EQ(b->GetHitObj(), a->GetGameObject()) << "B's reflection comes back to A";
  int lines = 0;
  // Each matching line adds one. The loop is there on all five frames, so a message per frame
  // would give more than 1.
  for (const auto& l : log.Lines()) lines += l.message.find("comes back to a piece") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(PuzzleTest, ThePrismGathersTwoSecondsOfLightAndTeleportsTheBoatRestoringItsShaders) {
  // The boat: a laser boat with a sprite on a stroke shader and a plain mesh renderer.
  engine::GameObject* boatGo = engine::GameObject::Create("Boat");
  boatGo->GetTransform()->SetPosition({-3, 0, 0});
  auto* boat = boatGo->AddComponent<JiGuangShipScript>();
  engine::GameObject* hull = engine::GameObject::Create("Hull");
  // Hull and deck both hang under the boat, so its dissolve takes in two renderers of different
  // kinds.
  hull->GetTransform()->SetParent(boatGo->GetTransform(), false);
  auto* sprite = hull->AddComponent<engine::SpriteRenderer>();
  sprite->GetMaterial()->SetShader(engine::Shader::Find("Custom/Stroke"));
  auto* mesh = engine::GameObject::Create("Deck")->AddComponent<engine::MeshRenderer>();
  mesh->GetTransform()->SetParent(boatGo->GetTransform(), false);
  engine::GameObject* dest = engine::GameObject::Create("Far shore");
  dest->GetTransform()->SetPosition({30, 2, 0});

  JiGuangPaoScript* gun = UpwardLaser();
  engine::GameObject* prismGo = Box("Prism", {0, 8, 0}, {1, 1}, "BaoShi");
  auto* prism = prismGo->AddComponent<SanLengJingJieShouScript>();
  prism->ship = boat;
  // The prism needs the gun in order to disarm it when full.
  prism->jiGuangPaoScript = gun;
  prism->ChuXianPos = dest;
  Step(2);
  ASSERT_EQ(prism->GetActive(), PrismState::Active);
  // Together with the two frames before, this stays under the two seconds, so the prism must not
  // be full yet.
  StepGame(1.5);
  gun->SetCanNotFire(true);
  Step();
  EXPECT_EQ(prism->GetActive(), PrismState::Idle);
  StepGame(1);
  gun->SetCanNotFire(false);
  Down(ScreenOf(AtDepth(4, 4, 10)));
  StepGame(2.1);
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  // 1.5 + 0.6 s is just over two seconds. Neither stretch is enough alone, so Full shows that the
  // light gathered before the pause was kept.
  StepGame(0.6);
  EXPECT_EQ(prism->GetActive(), PrismState::Full) << "1.5 s, a pause, and 0.6 s more";
  EXPECT_EQ(gun->GetState(), JiGuangPaoScript::State::None) << "the gun is disarmed";
  // Called by hand, as a late message from the beam would be, to show that the teleport cannot be
  // undone once it has begun.
  prism->OnBeamLeave();
  EXPECT_EQ(prism->GetActive(), PrismState::Full) << "Full ignores the beam";

  StepGame(1.1);
  // At least one material for the sprite and one for the mesh.
  ASSERT_GE(prism->DissolvedMaterialCount(), 2u);
  EXPECT_EQ(sprite->GetMaterial()->GetShader()->Name(), "Custom/Dissolve");
  // The waits follow the teleport's stages: 1.1 s to the dissolve, 5.1 s more to the arrival, and
  // 5.6 s more until the shaders and the player's control are back.
  StepGame(5.1);
  EXPECT_NEAR(boatGo->GetTransform()->Position().x, 30, 0.01f) << "the boat came out at the far shore";
  StepGame(5.6);
  EXPECT_EQ(sprite->GetMaterial()->GetShader()->Name(), "Custom/Stroke") << "the shader it had before";
  EXPECT_TRUE(boat->IsUserControl()) << "the player drives again";
}

}  // namespace
}  // namespace game::test
