#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

class EffectsTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    MakeMainCamera();
  }
};

TEST_F(EffectsTest, DissolveEatsThePictureAndFadeDimsIt) {
  SpriteRenderer* box = MakeBox("boat", {0, 0, 0}, {8, 8}, Color::White());
  Material* m = box->GetMaterial();
  m->SetShader(Shader::Find("Custom/Dissolve"));
  m->SetFloat("_Destroyer_Value_1", 0);
  Step();
  Image img;
  auto countLit = [&] {
    EXPECT_TRUE(Render().ReadFrame(img));
    int lit = 0;
    for (int y = 50; y < 130; ++y)
      for (int x = 120; x < 200; ++x) lit += RenderModule::PixelAt(img, x, y).r > 0.5f;
    return lit;
  };
  int full = countLit();
  EXPECT_EQ(full, 80 * 80);
  m->SetFloat("_Destroyer_Value_1", 0.5f);
  Step();
  int half = countLit();
  EXPECT_GT(half, full / 10);
  EXPECT_LT(half, full * 9 / 10);
  m->SetFloat("_Destroyer_Value_1", 1);
  Step();
  EXPECT_EQ(countLit(), 0);

  m->SetFloat("_Destroyer_Value_1", 0);
  m->SetFloat("_SpriteFade", 0.25f);
  Step();
  EXPECT_NEAR(PixelAtWorld({0, 0, 0}).r, 0.25f, 0.03f);
}

TEST_F(EffectsTest, StrokeOutlinesTheEdgeInItsColour) {
  SpriteRenderer* box = MakeBox("box", {0, 0, 0}, {2, 2}, Color::White());
  Material* m = box->GetMaterial();
  m->SetShader(Shader::Find("Custom/Stroke"));
  m->SetColor("_StrokeColor", Color::Red());
  m->SetFloat("_StrokeWidth", 16);  // texels: a quarter unit at 64 texels per unit
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::White()));
  EXPECT_TRUE(Near(PixelAtWorld({0.9f, 0, 0}), Color::Red()));
  EXPECT_TRUE(Near(PixelAtWorld({0, -0.9f, 0}), Color::Red()));
}

TEST_F(EffectsTest, UnknownShaderIsLoggedAndTheMaterialKeepsItsShader) {
  Material m;
  m.SetShader(Shader::Find("No/Such"));
  EXPECT_EQ(m.GetShader()->Name(), "Sprites/Default");
  EXPECT_TRUE(log_->Contains("Shader 'No/Such' not found"));
}

// The water-gun path: drops drawn to a target, blurred, shown through the metaball cut-out.
TEST_F(EffectsTest, RenderTargetBlurAndMetaballCutout) {
  auto target = std::make_shared<RenderTexture>(64, 64);
  GameObject* dropCam = GameObject::Create("Drop Camera");
  dropCam->GetTransform()->SetPosition({0, 0, -10});
  Camera* c = dropCam->AddComponent<Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(2);
  c->SetCullingMask(1 << 9);
  c->SetBackgroundColor(Color::Clear());
  c->SetTargetTexture(target);
  auto* blur = dropCam->AddComponent<BlurEffect>();
  blur->iterations = 2;
  Camera::Main()->SetCullingMask(~(1 << 9));

  // Two drops close together: blurred, they merge into one body.
  for (float x : {-0.45f, 0.45f}) {
    SpriteRenderer* d = MakeBox("drop", {x, 0, 0}, {0.6f, 0.6f}, Color::White());
    ShapeSpec s;
    s.kind = ShapeKind::Circle;
    s.size = {0.6f, 0.6f};
    d->SetSprite(Sprite::FromShape(s));
    d->GetGameObject()->SetLayer(9);
  }
  // The composite: a quad on the main camera showing the target through the cut-out.
  auto mat = std::make_shared<Material>(Shader::Find("Custom/Metaball"));
  mat->SetColor("_Color", Color::Blue());
  mat->SetColor("_StrokeColor", Color::Green());
  mat->SetFloat("_Cutoff", 0.5f);
  mat->SetFloat("_StrokeCutoff", 0.15f);
  mat->SetMainTexture(target->GetTexture());
  GameObject* quad = GameObject::Create("Water");
  quad->GetTransform()->SetPosition({0, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}});
  mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  quad->AddComponent<MeshFilter>()->SetMesh(mesh);
  quad->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
  Step();

  // The target holds the blurred drops: solid in the middle of a drop, soft between, clear far off.
  const Texture& t = *target->GetTexture();
  EXPECT_GT(t.GetPixel(32 - 7, 32).a, 0.6f);
  EXPECT_GT(t.GetPixel(32, 32).a, 0.15f) << "the gap between the drops is bridged";
  EXPECT_LT(t.GetPixel(2, 2).a, 0.01f);
  // On screen: fill inside the body, the stroke colour at its rim, nothing outside.
  // Target pixel (u, v) maps to the quad's world point (-4 + 8u, -4 + 8v).
  EXPECT_TRUE(Near(PixelAtWorld({-4 + 8 * (25.5f / 64), 0, 0}), Color::Blue()));
  EXPECT_TRUE(Near(PixelAtWorld({3, 3, 0}), Color::Black()));
  bool sawStroke = false;
  for (int k = 0; k < 40 && !sawStroke; ++k) sawStroke = Near(PixelAtWorld({-4 + 8 * ((12 + k * 0.25f) / 64), 0, 0}), Color::Green());
  EXPECT_TRUE(sawStroke);
}

TEST_F(EffectsTest, BlurSpreadsAndKeepsSize) {
  Texture t(16, 16);
  t.SetPixel(8, 8, Color::White());
  ImageEffects::Blur(t, 1);
  EXPECT_EQ(t.Width(), 16);
  EXPECT_LT(t.GetPixel(8, 8).a, 0.5f);
  EXPECT_GT(t.GetPixel(9, 9).a, 0.2f);
}

// The blur works only around what was drawn; the picture must come out as a blur of the whole.
TEST_F(EffectsTest, BlurAroundTheDrawnPartMatchesABlurOfTheWhole) {
  // The blur as it reads: every texel from its four diagonal neighbours, alpha-weighted.
  auto wholeBlur = [](std::vector<uint8_t> px, int w, int h, int passes, float spread) {
    std::vector<uint8_t> out(px.size());
    for (int pass = 0; pass < passes; ++pass) {
      int off = std::max(1, static_cast<int>(std::lround(spread + pass)));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int xs[2] = {std::max(0, x - off), std::min(w - 1, x + off)}, ys[2] = {std::max(0, y - off), std::min(h - 1, y + off)};
          int a = 0, c[3] = {0, 0, 0};
          for (int yy : ys)
            for (int xx : xs) {
              const uint8_t* p = &px[(static_cast<size_t>(yy) * w + xx) * 4];
              a += p[3];
              for (int k = 0; k < 3; ++k) c[k] += p[k] * p[3];
            }
          uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
          for (int k = 0; k < 3; ++k) o[k] = a > 0 ? static_cast<uint8_t>(c[k] / a) : 0;
          o[3] = static_cast<uint8_t>((a + 2) / 4);
        }
      px = out;
    }
    return px;
  };
  struct Case {
    const char* what;
    std::vector<std::array<int, 2>> blobs;  // 3x3 blobs at these texels
  };
  const Case cases[] = {
      {"nothing drawn", {}},
      {"in the middle", {{20, 14}}},
      {"on the left edge", {{0, 10}}},
      {"in a corner", {{39, 29}}},
      {"two far apart", {{3, 3}, {35, 25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture t(40, 30);
    for (auto [bx, by] : c.blobs)
      for (int y = by - 1; y <= by + 1; ++y)
        for (int x = bx - 1; x <= bx + 1; ++x) t.SetPixel(x, y, {0.2f + 0.02f * x, 0.5f, 0.9f, 0.3f + 0.02f * y});
    const std::vector<uint8_t> expected = wholeBlur(t.Pixels(), 40, 30, 3, 0.6f);
    ImageEffects::Blur(t, 3, 0.6f);
    EXPECT_TRUE(t.Pixels() == expected);
  }
}

// A target's effects work on what its camera drew: once per new picture, and not at all on the null
// target, where nothing is drawn (the metaball water's blur cost a headless frame milliseconds).
TEST_F(EffectsTest, TargetEffectsRunOncePerNewPicture) {
  auto target = std::make_shared<RenderTexture>(32, 32);
  GameObject* cam = GameObject::Create("Drop Camera");
  cam->GetTransform()->SetPosition({0, 0, -10});
  Camera* c = cam->AddComponent<Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(2);
  c->SetCullingMask(1 << 9);
  c->SetBackgroundColor(Color::Clear());
  c->SetTargetTexture(target);
  auto* blur = cam->AddComponent<BlurEffect>();
  blur->iterations = 1;
  SpriteRenderer* drop = MakeBox("drop", {0, 0, 0}, {1, 1}, Color::White());
  drop->GetGameObject()->SetLayer(9);
  const Texture& t = *target->GetTexture();
  // Texels neither clear nor solid (the blur's soft rim), and where the picture's weight lies.
  auto soft = [&] {
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) n += t.GetPixel(x, y).a > 0.02f && t.GetPixel(x, y).a < 0.98f;
    return n;
  };
  auto centreX = [&] {
    float sum = 0, weight = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        sum += x * t.GetPixel(x, y).a;
        weight += t.GetPixel(x, y).a;
      }
    return weight > 0 ? sum / weight : -1.0f;
  };
  Step();
  const uint32_t first = t.Version();
  const int rim = soft();
  EXPECT_GT(rim, 0) << "blurred";
  Step(3);
  EXPECT_EQ(t.Version(), first) << "the same picture is not worked on again";
  blur->iterations = 3;
  Step();
  EXPECT_NE(t.Version(), first) << "new settings, new result";
  EXPECT_GT(soft(), rim) << "blurred wider";
  const uint32_t second = t.Version();
  const float before = centreX();
  drop->GetTransform()->SetPosition({1, 0, 0});
  Step();
  EXPECT_NE(t.Version(), second) << "a new picture";
  EXPECT_GT(centreX(), before + 4) << "the drop moved right";

  Render().UseNullTarget();
  const uint32_t third = t.Version();
  const float right = centreX();
  drop->GetTransform()->SetPosition({-1, 0, 0});
  Step(3);
  EXPECT_EQ(t.Version(), third) << "nothing drawn, nothing to blur";
  Render().UseOffscreenTarget();
  Step();
  EXPECT_LT(centreX(), right - 8) << "drawn again where the drop is now";
}

}  // namespace
}  // namespace engine::test
