/*
 * Checks how pictures become textures and sprites, and how scene files refer to them. The fixture
 * writes a small PNG and its JSON sidecar to disk, then restarts the engine with that folder as
 * asset root, so lookups go through the real path from file to resource. The tests then load by
 * path, load a scene whose renderers name or describe their sprites, and build a texture straight
 * from memory. Failed loads are checked by their result, and in places by the logged message too.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocument.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// A 4x2 picture: left half red, right half blue, written as PNG into a private asset folder.
class TextureTest : public EngineTest {
 protected:
  // The base SetUp must run first, since data_ is used right after it. Both files have to be on
  // disk before Restart brings up an engine that knows the folder.
  void SetUp() override {
    EngineTest::SetUp();
    root_ = data_->Path() / "assets";
    fs::create_directories(root_ / "Resources" / "Textures");
    uint8_t px[4 * 2 * 4];
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        // Rows are packed top to bottom at 4 bytes a pixel: x = 3, y = 1 starts at byte (1 * 4 +
        // 3) * 4 = 28, the last pixel of the 32-byte buffer.
        uint8_t* p = px + (y * 4 + x) * 4;
        p[0] = x < 2 ? 255 : 0;
        p[1] = 0;
        p[2] = x < 2 ? 0 : 255;
        p[3] = 255;
      }
    // The surface borrows px instead of copying it, so the array must outlive it. The pitch of 16
    // is 4 pixels times 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, 4, 2, 32, 16, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (root_ / "Resources" / "Textures" / "flag.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine restarts.
    std::ofstream(root_ / "Resources" / "Textures" / "flag.json")
        << R"({"pixelsPerUnit": 2, "sprites": {"right": {"rect": [2, 0, 2, 2], "pivot": [0, 0]}}})";
    EngineOptions o;
    o.assetRoots = {root_.string()};
    Restart(o);
  }
  fs::path root_;
};

TEST_F(TextureTest, TexturesAndSpritesLoadByResourcePath) {
  auto tex = Engine::Current().Resources().Load<Texture>("Textures/flag");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Width(), 4);
  EXPECT_EQ(tex->Height(), 2);
  EXPECT_TRUE(Near(tex->GetPixel(0, 0), Color::Red()));
  EXPECT_TRUE(Near(tex->GetPixel(3, 1), Color::Blue()));

  auto whole = Engine::Current().Resources().Load<Sprite>("Textures/flag");
  ASSERT_TRUE(whole);
  EXPECT_FLOAT_EQ(whole->Size().x, 2);  // 4 pixels at 2 per unit
  EXPECT_EQ(whole->GetTexture(), tex) << "one picture, shared";

  auto right = Engine::Current().Resources().Load<Sprite>("Textures/flag#right");
  ASSERT_TRUE(right);
  EXPECT_FLOAT_EQ(right->TextureRect().x, 2);
  // The rect starts at pixel 2 of a picture 4 wide, so its left edge in UV is 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(right->UvRect().x, 0.5f);
  EXPECT_FLOAT_EQ(right->Pivot().x, 0);

  // The part after '#' must be a name listed in the sidecar; an unknown one gives null and a log
  // line, not the whole picture.
  EXPECT_EQ(Engine::Current().Resources().Load<Sprite>("Textures/flag#left"), nullptr);
  EXPECT_TRUE(log_->Contains("Sprite 'left' is not listed"));
  EXPECT_EQ(Engine::Current().Resources().Load<Texture>("Textures/none"), nullptr);
}

TEST_F(TextureTest, SceneFieldsTakePathsInlineShapesAndInlineMaterials) {
  const char* doc = R"({"objects": [
    {"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "Textures/flag#right"}]},
    {"name": "b", "components": [{"type": "SpriteRenderer", "sprite": {"shape": "capsule", "size": [2, 1], "color": "#00FF00"},
                                  "material": {"shader": "Custom/Dissolve", "floats": {"_Destroyer_Value_1": 0.25},
                                               "textures": {"_MainTex": "Textures/flag"}}}]}]})";
  E().Scenes().RegisterDocument("t", doc, "test");
  ASSERT_TRUE(E().Scenes().LoadSceneNow("t"));
  auto* b = GameObject::Find("b")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(b->GetSprite()->IsShape());
  EXPECT_EQ(b->GetSprite()->Shape().kind, ShapeKind::Capsule);
  EXPECT_EQ(b->SharedMaterial()->GetShader()->Name(), "Custom/Dissolve");
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Destroyer_Value_1"), 0.25f);
  EXPECT_TRUE(b->SharedMaterial()->MainTexture());

  const char* bad = R"({"objects": [{"name": "c", "components": [{"type": "SpriteRenderer", "sprite": {"shape": "star"}}]}]})";
  E().Scenes().RegisterDocument("bad", bad, "test");
  // An unknown shape name fails the load of the whole scene, and the log lists the accepted names.
  EXPECT_FALSE(E().Scenes().LoadSceneNow("bad"));
  EXPECT_TRUE(log_->Contains("must be box, roundedBox"));
}

TEST_F(TextureTest, RunTimeTexturesFromPixels) {
  const uint8_t px[8] = {255, 255, 255, 255, 0, 0, 0, 0};
  auto t = Texture::FromPixels(2, 1, px);
  EXPECT_EQ(t->GetPixel(0, 0).a, 1.0f);
  EXPECT_EQ(t->GetPixel(1, 0).a, 0.0f);
  EXPECT_EQ(t->GetPixel(5, 5).a, 0.0f) << "out of range reads are clear";
  // Kept by value before the write, so the comparison below shows that SetPixel raises the
  // version.
  uint32_t v = t->Version();
  t->SetPixel(1, 0, Color::Red());
  EXPECT_GT(t->Version(), v);
  // In a picture 2 wide the second pixel's centre lies at u = (1 + 0.5) / 2 = 0.75, so sampling
  // there gives the red just written without blending in its neighbour.
  EXPECT_NEAR(t->Sample(0.75f, 0.5f).r, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
