#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTestSupport.h"

namespace engine::test {

// Counts visibility callbacks on its object.
class VisibilityProbe : public Behaviour {
  ENGINE_COMPONENT(VisibilityProbe, Behaviour)
 public:
  static void Reflect(TypeBuilder<VisibilityProbe>&) {}
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
  int visible = 0;
  int invisible = 0;
};
ENGINE_REGISTER_COMPONENT(VisibilityProbe)

// Destroys itself and a victim at once when its renderer leaves the view.
class DestroyOnInvisible : public Behaviour {
  ENGINE_COMPONENT(DestroyOnInvisible, Behaviour)
 public:
  static void Reflect(TypeBuilder<DestroyOnInvisible>&) {}
  void OnBecameInvisible() override {
    if (GameObject* v = victim.Get()) DestroyImmediate(v);
    DestroyImmediate(GetGameObject());
  }
  Ref<GameObject> victim;
};
ENGINE_REGISTER_COMPONENT(DestroyOnInvisible)

// Brings a helper into view and makes a new renderer there when its own renderer shows.
class BringFriendsOnVisible : public Behaviour {
  ENGINE_COMPONENT(BringFriendsOnVisible, Behaviour)
 public:
  static void Reflect(TypeBuilder<BringFriendsOnVisible>&) {}
  void OnBecameVisible() override {
    if (GameObject* f = friendObject.Get()) f->GetTransform()->SetPosition({1, 0, 0});
    GameObject* made = GameObject::Create("made on visible");
    made->GetTransform()->SetPosition({-1, 0, 0});
    made->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  }
  Ref<GameObject> friendObject;
  std::shared_ptr<Sprite> sprite;
};
ENGINE_REGISTER_COMPONENT(BringFriendsOnVisible)

namespace {

class VisibilityTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -14});
    camera_ = cam->AddComponent<Camera>();
    GameObject* go = GameObject::Create("thing");
    sprite_ = go->AddComponent<SpriteRenderer>();
    ShapeSpec s;
    s.kind = ShapeKind::Circle;
    sprite_->SetSprite(Sprite::FromShape(s));
    probe_ = go->AddComponent<VisibilityProbe>();
  }
  RenderModule& Render() { return *E().Render(); }
  Camera* camera_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  VisibilityProbe* probe_ = nullptr;
};

TEST_F(VisibilityTest, TransitionsOnlyFromFirstRenderOnward) {
  EXPECT_FALSE(sprite_->IsVisible());
  Step();
  EXPECT_TRUE(sprite_->IsVisible());
  EXPECT_EQ(probe_->visible, 1);
  Step(5);
  EXPECT_EQ(probe_->visible, 1) << "staying in view is not a transition";

  // Leaving the view: the play plane at depth 14 is about 14.4 units wide each side.
  sprite_->GetTransform()->SetPosition({40, 0, 0});
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->invisible, 1);
  Step(3);
  EXPECT_EQ(probe_->invisible, 1);

  // Coming back.
  sprite_->GetTransform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(probe_->visible, 2);

  // Behind the camera counts as out of view.
  sprite_->GetTransform()->SetPosition({0, 0, -20});
  Step();
  EXPECT_EQ(probe_->invisible, 2);
}

TEST_F(VisibilityTest, DisabledRendererBecomesInvisibleAndBack) {
  Step();
  ASSERT_EQ(probe_->visible, 1);
  sprite_->SetEnabled(false);
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->invisible, 1);
  sprite_->SetEnabled(true);
  Step();
  EXPECT_EQ(probe_->visible, 2);
}

TEST_F(VisibilityTest, AnyCameraCountsAndCullingMaskIsHonoured) {
  sprite_->GetGameObject()->SetLayer(8);
  camera_->SetCullingMask(~(1 << 8));
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->visible, 0);
  // A second camera that draws layer 8 sees it.
  GameObject* ui = GameObject::Create("UI Camera");
  ui->GetTransform()->SetPosition({0, 0, -10});
  Camera* c = ui->AddComponent<Camera>();
  c->SetOrthographic(true);
  c->SetCullingMask(1 << 8);
  Step();
  EXPECT_TRUE(sprite_->IsVisible());
  EXPECT_EQ(probe_->visible, 1);
}

TEST_F(VisibilityTest, InactiveObjectGetsNoCallbacks) {
  Step();
  sprite_->GetGameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->invisible, 0) << "hooks never run on inactive objects";
  sprite_->GetGameObject()->SetActive(true);
  Step();
  EXPECT_EQ(probe_->visible, 2);
}

TEST_F(VisibilityTest, HandlerMayDestroyObjectsDuringThePass) {
  // Two objects leave the view in the same frame; the first one's handler destroys both at once.
  GameObject* other = GameObject::Create("other");
  auto* r2 = other->AddComponent<SpriteRenderer>();
  r2->SetSprite(sprite_->GetSprite());
  auto* p2 = other->AddComponent<VisibilityProbe>();
  auto* killer = sprite_->GetGameObject()->AddComponent<DestroyOnInvisible>();
  killer->victim = other;
  Step();
  ASSERT_EQ(p2->visible, 1);
  sprite_->GetTransform()->SetPosition({50, 0, 0});
  other->GetTransform()->SetPosition({50, 0, 0});
  Step();
  Step();
  EXPECT_EQ(Render().Renderers().size(), 0u);
}

// The cameras reuse the visibility pass's culling, but not after its handlers changed the scene.
TEST_F(VisibilityTest, RenderersMovedOrMadeByVisibilityHandlersAreDrawnThatFrame) {
  GameObject* far = GameObject::Create("far");
  far->GetTransform()->SetPosition({80, 0, 0});
  far->AddComponent<SpriteRenderer>()->SetSprite(sprite_->GetSprite());
  auto* bringer = sprite_->GetGameObject()->AddComponent<BringFriendsOnVisible>();
  bringer->friendObject = far;
  bringer->sprite = sprite_->GetSprite();
  Step();
  ASSERT_EQ(probe_->visible, 1);
  const auto& drawn = Render().LastDrawOrder();
  EXPECT_EQ(drawn.size(), 3u) << "the thing, its friend brought into view and the one made there";
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), far->GetComponent<SpriteRenderer>()), drawn.end());
  // A quiet frame culls from the pass's answers: the same three.
  Step();
  EXPECT_EQ(Render().LastDrawOrder().size(), 3u);
  far->GetTransform()->SetPosition({80, 0, 0});
  Step();
  EXPECT_EQ(Render().LastDrawOrder().size(), 2u) << "moved away again";
}

// Renderers that stood still for long are kept out of the per-frame work until something changes
// them; whatever the change, they must show in the very frame they come into view.
TEST_F(VisibilityTest, LongStillRenderersShowTheFrameTheyComeIntoView) {
  ShapeSpec dot, wide, bar;
  dot.kind = wide.kind = bar.kind = ShapeKind::Box;
  dot.size = {1, 1};
  wide.size = {420, 2};
  bar.size = {2, 2};
  const auto small = Sprite::FromShape(dot);
  // 2 units wide with its pivot 98 widths to its left: it lies 196-198 units right of its object,
  // and mirrored as far to the left.
  const auto offPivot = Sprite::Create(Sprite::FromShape(bar)->GetTexture(), {0, 0, 64, 64}, {-98, 0.5f}, 32);
  struct Case {
    const char* what;
    Vector3 start;
    std::shared_ptr<Sprite> sprite;
    std::function<void(SpriteRenderer* far, GameObject* holder, Camera* cam)> change;
  };
  const std::vector<Case> cases = {
      {"moved into view", {200, 0, 0}, small, [](SpriteRenderer* far, GameObject*, Camera*) { far->GetTransform()->SetPosition({2, 0, 0}); }},
      {"its parent moved", {200, 0, 0}, small,
       [](SpriteRenderer*, GameObject* holder, Camera*) { holder->GetTransform()->SetPosition({-200, 0, 0}); }},
      {"the camera went to it", {200, 0, 0}, small,
       [](SpriteRenderer*, GameObject*, Camera* cam) { cam->GetTransform()->SetPosition({200, 0, -14}); }},
      {"grown into view", {200, 0, 0}, small, [](SpriteRenderer* far, GameObject*, Camera*) { far->SetSize({420, 4}); }},
      {"given a wider picture", {200, 0, 0}, small,
       [&](SpriteRenderer* far, GameObject*, Camera*) { far->SetSprite(Sprite::FromShape(wide)); }},
      {"flipped into view", {197, 0, 0}, offPivot, [](SpriteRenderer* far, GameObject*, Camera*) { far->SetFlipX(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->GetTransform()->SetPosition({0, 0, -14});
    GameObject* holder = GameObject::Create("holder");
    GameObject* go = GameObject::Create("far");
    go->GetTransform()->SetParent(holder->GetTransform());
    go->GetTransform()->SetPosition(c.start);
    auto* far = go->AddComponent<SpriteRenderer>();
    far->SetSprite(c.sprite);
    auto* probe = go->AddComponent<VisibilityProbe>();
    Step(90);  // long enough to count as still
    ASSERT_FALSE(far->IsVisible());
    c.change(far, holder, camera_);
    Step();
    EXPECT_TRUE(far->IsVisible());
    EXPECT_EQ(probe->visible, 1);
    const auto& drawn = Render().LastDrawOrder();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), far), drawn.end()) << "drawn in that frame";
    DestroyImmediate(holder);
  }
}

// And the other way: a still renderer in view leaves it, or stops drawing, in the frame it happens.
TEST_F(VisibilityTest, LongStillRenderersInViewLeaveItAtOnce) {
  Step(90);
  ASSERT_TRUE(sprite_->IsVisible());
  sprite_->SetEnabled(false);
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->invisible, 1);
  sprite_->SetEnabled(true);
  Step(90);
  EXPECT_EQ(probe_->visible, 2);
  sprite_->GetGameObject()->SetLayer(8);
  camera_->SetCullingMask(~(1 << 8));
  Step();
  EXPECT_FALSE(sprite_->IsVisible()) << "a layer the camera does not draw";
  camera_->SetCullingMask(~0);
  Step(90);
  ASSERT_TRUE(sprite_->IsVisible());
  sprite_->GetTransform()->SetPosition({300, 0, 0});
  Step();
  EXPECT_FALSE(sprite_->IsVisible());
  EXPECT_EQ(probe_->invisible, 3);
  EXPECT_TRUE(Render().LastDrawOrder().empty());
}

// A handler bringing a long-still renderer into view: it is drawn in that frame.
TEST_F(VisibilityTest, LongStillRendererBroughtByAHandlerIsDrawnThatFrame) {
  GameObject* far = GameObject::Create("far");
  far->GetTransform()->SetPosition({80, 0, 0});
  far->AddComponent<SpriteRenderer>()->SetSprite(sprite_->GetSprite());
  sprite_->GetTransform()->SetPosition({-60, 0, 0});
  auto* bringer = sprite_->GetGameObject()->AddComponent<BringFriendsOnVisible>();
  bringer->friendObject = far;
  bringer->sprite = sprite_->GetSprite();
  Step(90);
  ASSERT_EQ(probe_->visible, 0);
  sprite_->GetTransform()->SetPosition({0, 0, 0});
  Step();
  ASSERT_EQ(probe_->visible, 1);
  const auto& drawn = Render().LastDrawOrder();
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), far->GetComponent<SpriteRenderer>()), drawn.end());
}

}  // namespace
}  // namespace engine::test
