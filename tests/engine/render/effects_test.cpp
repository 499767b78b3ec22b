#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::test
