// Frame animation timing and order, pooled bubbles from spawn to fade to the pool, and the three
// particle helpers.
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "gameplay/effects/Bubbles.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/effects/SpriteAnimation.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class DecorTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);  // the root object turns logging off outside the Debug model
    SceneObjectPool::ClearInstance();
  }
  void TearDown() override {
    SceneObjectPool::ClearInstance();
    EngineTest::TearDown();
  }
  // A sprite widget with an atlas of the given frame names (each a sprite named after its entry).
  SpriteAnimation* MakeAnimation(std::vector<std::string> names, bool autoPlay = false) {
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<engine::UISprite>();
    auto* atlas = go->AddComponent<SpriteAtlas>();
    for (const std::string& n : names) {
      engine::ShapeSpec spec;
      auto s = engine::Sprite::FromShape(spec);
      s->SetName(n);
      atlas->sprites.push_back({n, s});
    }
    auto* a = go->AddComponent<SpriteAnimation>();
    a->m_AutoPlay = autoPlay;
    return a;
  }
  static std::string Shown(SpriteAnimation* a) {
    auto& s = a->GetComponent<engine::UISprite>()->GetSprite();
    return s ? s->Name() : "";
  }
};

TEST_F(DecorTest, FramesPlayInPlainNameOrderAtTheirDurations) {
  SpriteAnimation* a = MakeAnimation({"fish_2", "fish_10", "bird_1", "fish_1"}, true);
  a->SetPrefix("fish_");
  a->m_FixedDeltas = {0.1f, 0.2f, 0.1f};
  Step();
  EXPECT_EQ(a->FrameNames(), (std::vector<std::string>{"fish_1", "fish_10", "fish_2"}));
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(Shown(a), "fish_1");
  std::vector<std::string> seen;
  for (int f = 0; f < 60; ++f) {
    Step();
    if (seen.empty() || seen.back() != Shown(a)) seen.push_back(Shown(a));
  }
  // 0.1 + 0.2 + 0.1 s a round: a second loops about two and a half times.
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ((std::vector<std::string>(seen.begin(), seen.begin() + 4)), (std::vector<std::string>{"fish_1", "fish_10", "fish_2", "fish_1"}));
}

TEST_F(DecorTest, LastFrameRulesAndBackwardStart) {
  struct Case { LastFrameType type; bool loop; bool playingAfter; float alphaAfter; };
  for (Case k : {Case{LastFrameType::FirstFrame, true, false, 1}, Case{LastFrameType::Empty, true, false, 0},
                 Case{LastFrameType::Null, true, true, 1}, Case{LastFrameType::Null, false, false, 1}}) {
    SpriteAnimation* a = MakeAnimation({"a", "b", "c"});
    a->m_LastFrameType = k.type;
    a->m_Loop = k.loop;
    a->m_AutoPlay = true;
    StepSeconds(1);  // three frames of 0.1 s: well past the end
    EXPECT_EQ(a->IsPlaying(), k.playingAfter) << static_cast<int>(k.type);
    EXPECT_FLOAT_EQ(a->GetComponent<engine::UISprite>()->Alpha(), k.alphaAfter) << static_cast<int>(k.type);
    if (k.type == LastFrameType::FirstFrame) {
      EXPECT_EQ(a->CurrentFrame(), 0);
      EXPECT_EQ(Shown(a), "a");
    }
  }
  SpriteAnimation* back = MakeAnimation({"a", "b", "c"});
  Step();
  back->Play(false);
  EXPECT_EQ(back->CurrentFrame(), 2);
  EXPECT_EQ(Shown(back), "c");
}

TEST_F(DecorTest, OneFrameOrOneDurationNeverChangesAndNoAtlasNeverPlays) {
  SpriteAnimation* single = MakeAnimation({"only"}, true);
  SpriteAnimation* oneDelta = MakeAnimation({"a", "b"}, true);
  oneDelta->m_FixedDeltas = {0.1f};
  GameObject* bare = GameObject::Create("bare");
  bare->AddComponent<engine::UISprite>();
  auto* none = bare->AddComponent<SpriteAnimation>();
  StepSeconds(1);
  EXPECT_EQ(Shown(single), "only");
  EXPECT_EQ(Shown(oneDelta), "a");
  EXPECT_TRUE(none->FrameNames().empty());
  EXPECT_EQ(none->GetComponent<engine::UISprite>()->GetSprite(), nullptr);
}

TEST_F(DecorTest, DelayHidesUntilShownAndGoToFrameStops) {
  SpriteAnimation* a = MakeAnimation({"a", "b", "c"});
  a->m_Delay = 0.5f;
  a->m_StartHide = true;
  a->m_AutoPlay = true;
  Step();
  EXPECT_TRUE(a->IsHidden());
  StepSeconds(0.4);
  EXPECT_TRUE(a->IsHidden());
  EXPECT_EQ(a->CurrentFrame(), 0);  // the delay also holds the first frame change
  StepSeconds(0.2);
  EXPECT_FALSE(a->IsHidden());
  a->GoToFrame(2);
  EXPECT_FALSE(a->IsPlaying());
  StepSeconds(0.5);
  EXPECT_EQ(Shown(a), "c");
}

TEST_F(DecorTest, BubblesSpawnTwiceASecondFadeAndReturnToThePool) {
  GameObject* spawner = GameObject::Create("bubbles");
  spawner->GetTransform()->SetPosition({3, -2, 0});
  spawner->AddComponent<CreatePaoPao>()->SpeedTime = 0.5f;
  Step();
  StepSeconds(0.45);
  EXPECT_TRUE(engine::FindObjectsOfType<PaoPaoScript>().empty());
  StepSeconds(1.0);  // 1.5 s in: bubbles at 0.5 and 1.0
  auto live = engine::FindObjectsOfType<PaoPaoScript>();
  ASSERT_EQ(live.size(), 2u);
  for (PaoPaoScript* b : live) {
    Vector3 p = b->GetTransform()->Position();
    EXPECT_LE(std::abs(p.x - 3), 1.0f);
    EXPECT_FLOAT_EQ(p.y, -2);
    EXPECT_FLOAT_EQ(b->spriteRenderer->GetColor().a, 1);
  }
  // The first bubble is fading after 2 s and is back in the pool 3 s after its spawn.
  StepSeconds(1.1);  // 2.6 s
  EXPECT_LT(live[0]->spriteRenderer->GetColor().a, 1);
  StepSeconds(1.0);  // 3.6 s: the 0.5 s bubble went back at 3.5 s
  EXPECT_GE(SceneObjectPool::Instance().IdleCount("paopao"), 1u);
  // A bubble handed out again starts opaque and lives its full three seconds again.
  StepSeconds(0.5);
  for (PaoPaoScript* b : engine::FindObjectsOfType<PaoPaoScript>())
    if (b->GetGameObject()->ActiveInHierarchy()) EXPECT_GT(b->spriteRenderer->GetColor().a, 0.0f);
  EXPECT_LE(engine::FindObjectsOfType<PaoPaoScript>().size(), 7u);  // reused, not piling up
}

TEST_F(DecorTest, ParticleHelpers) {
  // Start rotation follows the target, opposite sense, in radians.
  GameObject* target = GameObject::Create("arm");
  target->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* go = GameObject::Create("ps");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  go->AddComponent<ParticleSystemStartRotationHelp>()->targetObj = target->GetTransform();
  auto* tool = go->AddComponent<ParticleSystemTool>();
  tool->disapperTime = 2;
  ps->SetStartColor(engine::RandomColor(engine::Color{1, 0.5f, 0, 0.8f}));
  Step();
  EXPECT_NEAR(ps->StartRotation().min, -1.5707963f, 1e-4f);

  // Fade: the start alpha falls to 0 over 2 s, then the system stops and gets its colour back.
  tool->Play();
  tool->FadeOut();
  StepSeconds(1.0);
  EXPECT_NEAR(ps->StartColor().min.a, 0.4f, 0.03f);
  EXPECT_TRUE(ps->IsPlaying());
  StepSeconds(1.1);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FLOAT_EQ(ps->StartColor().min.a, 0.8f);
  EXPECT_FLOAT_EQ(ps->StartColor().min.g, 0.5f);
}

TEST_F(DecorTest, ParticlesFollowTheNodeChainByAge) {
  GameObject* go = GameObject::Create("stream");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  auto* mover = go->AddComponent<TestParticleMovement>();
  mover->particles = ps;
  for (Vector3 p : {Vector3{2, 0, 0}, Vector3{2, 3, 0}, Vector3{-1, 3, 0}}) {
    GameObject* n = GameObject::Create("node");
    n->GetTransform()->SetPosition(p);
    mover->nodes.emplace_back(n);
  }
  Step();
  ASSERT_EQ(mover->directions.size(), 3u);
  EXPECT_EQ(mover->directions[0], (Vector3{2, 0, 0}));
  EXPECT_EQ(mover->directions[2], (Vector3{-3, 0, 0}));
  // Three particles aged 0.5, 1.5 and 2.5 s.
  std::vector<engine::Particle> parts(3);
  const float ages[] = {0.5f, 1.5f, 2.5f};
  for (int i = 0; i < 3; ++i) {
    parts[i].startLifetime = 3;
    parts[i].remainingLifetime = 3 - ages[i];
    parts[i].velocity = {0, -1, 0};
  }
  ps->SetParticles(parts);
  ps->Stop(false, false);
  mover->Update();
  std::vector<engine::Particle> out;
  ASSERT_EQ(ps->GetParticles(out), 3);
  EXPECT_EQ(out[0].velocity, (Vector3{0, -1, 0}));  // first second: its own velocity
  EXPECT_NEAR(out[1].velocity.x, 0, 1e-6f);
  EXPECT_GE(out[1].velocity.y, 3 * 0.8f - 1e-5f);
  EXPECT_LE(out[1].velocity.y, 3 * 1.2f + 1e-5f);
  EXPECT_LE(out[2].velocity.x, -3 * 0.8f + 1e-5f);
  EXPECT_NEAR(out[2].velocity.y, 0, 1e-6f);
}

TEST_F(DecorTest, ParticleChainWithoutNodesSaysSo) {
  GameObject* go = GameObject::Create("stream");
  go->AddComponent<engine::ParticleSystem>();
  go->AddComponent<TestParticleMovement>();
  Step(3);
  EXPECT_TRUE(log_->Contains("请添加至少1个node"));
}

}  // namespace
}  // namespace game
