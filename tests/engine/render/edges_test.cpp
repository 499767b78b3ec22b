#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/io/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// Adds a quad of one colour (corners in order around it) as one untextured batch of two triangles.
void AddQuad(DrawList& l, std::initializer_list<SDL_FPoint> corners, SDL_Color c) {
  int base = int(l.vertices.size());
  for (auto& q : corners) l.vertices.push_back(SDL_Vertex{q, c, {0, 0}});
  DrawBatch b;
  b.firstIndex = int(l.indices.size());
  b.indexCount = 6;
  for (int i : {0, 1, 2, 2, 3, 0}) l.indices.push_back(base + i);
  l.batches.push_back(b);
}

// Draws the list over an opaque background and returns the frame.
Image Draw(SdlBackend& be, const DrawList& l, Color background) {
  be.BeginFrame(be.Width(), be.Height());
  be.Clear(background, SDL_Rect{0, 0, be.Width(), be.Height()});
  be.Draw(l);
  Image img;
  EXPECT_TRUE(be.ReadPixels(img));
  return img;
}

// How many pixels of each colour the frame holds.
std::map<uint32_t, int> Colours(const Image& img) {
  std::map<uint32_t, int> n;
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    ++n[uint32_t(img.rgba[i]) << 16 | uint32_t(img.rgba[i + 1]) << 8 | img.rgba[i + 2]];
  return n;
}

TEST(SoftwareTarget, AHalfTransparentQuadOverTheWholeScreenIsUniform) {
  auto be = SdlBackend::Offscreen(1280, 720);
  ASSERT_TRUE(be);
  // Dimming masks far larger than the screen (their triangles are clipped to it) and one inside it.
  const std::vector<std::vector<SDL_FPoint>> quads = {
      {{-1360, 2360}, {2640, 2360}, {2640, -1640}, {-1360, -1640}},
      {{-1360, 2360}, {2640, 2360}, {2640, -0x1.9a0002p+10f}, {-1360, -0x1.9a0002p+10f}},  // as the gate's mask arrives
      {{-1359.73f, 2360.41f}, {2640.27f, 2360.41f}, {2640.27f, -1639.59f}, {-1359.73f, -1639.59f}},
      {{-3000.5f, 900.25f}, {4000.5f, 900.25f}, {4000.5f, -300.75f}, {-3000.5f, -300.75f}},
      {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}},
  };
  for (size_t k = 0; k < quads.size(); ++k) {
    DrawList l;
    const auto& q = quads[k];
    AddQuad(l, {q[0], q[1], q[2], q[3]}, SDL_Color{0, 0, 0, 140});
    auto colours = Colours(Draw(*be, l, Color{0.16f, 0.32f, 0.42f, 1}));
    EXPECT_EQ(colours.size(), 1u) << "quad " << k << ": a seam where its two triangles meet";
  }
}

uint8_t Red(const Image& img, int x, int y) { return img.rgba[(size_t(y) * img.width + x) * 4]; }

TEST(Edges, OuterEdgesFadeOverAPixelInsideEdgesStayInvisible) {
  auto be = SdlBackend::Offscreen(240, 240);
  ASSERT_TRUE(be);
  const SDL_Color white{255, 255, 255, 255};
  // A square tilted by 30 degrees about (120, 120), 100 pixels a side, plain and textured.
  std::vector<SDL_FPoint> tilted;
  for (int k = 0; k < 4; ++k) {
    double a = M_PI / 6 + k * M_PI / 2;
    tilted.push_back({float(120 + 70.71 * std::cos(a)), float(120 + 70.71 * std::sin(a))});
  }
  for (bool textured : {false, true}) {
    DrawList l;
    AddQuad(l, {tilted[0], tilted[1], tilted[2], tilted[3]}, white);
    if (textured) {
      l.batches[0].texture = Texture::White().get();
      for (auto& v : l.vertices) v.tex_coord = {0.5f, 0.5f};
    }
    Image img = Draw(*be, l, Color::Black());
    int partial = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 240; ++x) partial += Red(img, x, y) > 8 && Red(img, x, y) < 247;
    // Every step along the 400-pixel outline is softened: about one partial pixel per pixel of edge.
    EXPECT_GT(partial, 300) << (textured ? "textured" : "plain");
    EXPECT_LT(partial, 1000) << "a one-pixel border, not a blur";
    EXPECT_EQ(Red(img, 120, 120), 255);
    EXPECT_EQ(Red(img, 2, 2), 0);
  }
  // An axis-aligned edge on a pixel boundary: the row outside is half covered, between the colour
  // and what is behind (a soft edge, not a dark one), plain and textured.
  for (bool textured : {false, true}) {
    DrawList l;
    AddQuad(l, {{20, 40}, {200, 40}, {200, 100}, {20, 100}}, white);
    if (textured) {
      l.batches[0].texture = Texture::White().get();
      for (auto& v : l.vertices) v.tex_coord = {0.5f, 0.5f};
    }
    Image img = Draw(*be, l, Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Red(img, 100, 40), 255);
    EXPECT_NEAR(Red(img, 100, 39), 192, 20) << (textured ? "textured" : "plain");
    EXPECT_NEAR(Red(img, 100, 37), 128, 1);
  }
  // A picture with a clear border (packed art): its strip shows nothing, dark or otherwise.
  {
    std::vector<uint8_t> px(16 * 16 * 4, 0);
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x)
        for (int c = 0; c < 4; ++c) px[(size_t(y) * 16 + x) * 4 + c] = 255;
    auto pic = Texture::FromPixels(16, 16, px.data());

    DrawList l;
    AddQuad(l, {{20.3f, 40.6f}, {200.2f, 45.1f}, {198.7f, 100.4f}, {21.1f, 99.2f}}, white);
    l.batches[0].texture = pic.get();
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) l.vertices[size_t(k)].tex_coord = uv[k];
    Image img = Draw(*be, l, Color{0.5f, 0.5f, 0.5f, 1});
    int darker = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 240; ++x) darker += Red(img, x, y) < 127;
    EXPECT_EQ(darker, 0);

  }
  // Parts of one mesh overlap in order: a back part's soft edge stays under the part in front.
  {
    DrawList l;
    AddQuad(l, {{20, 40}, {100, 40}, {100, 100}, {20, 100}}, SDL_Color{0, 0, 0, 255});
    AddQuad(l, {{90, 40}, {180, 40}, {180, 100}, {90, 100}}, white);
    l.batches[0].indexCount = 12;
    l.batches.pop_back();
    Image img = Draw(*be, l, Color{0.5f, 0.5f, 0.5f, 1});
    for (int x = 95; x < 105; ++x) EXPECT_EQ(Red(img, x, 70), 255) << x;
  }
  // Two half-transparent quads side by side with their own corners: no line where they meet.
  DrawList two;
  AddQuad(two, {{20, 40}, {120, 40}, {120, 100}, {20, 100}}, SDL_Color{255, 255, 255, 128});
  AddQuad(two, {{120, 40}, {200, 40}, {200, 100}, {120, 100}}, SDL_Color{255, 255, 255, 128});
  two.batches[0].indexCount = 12;
  two.batches.pop_back();
  Image joined = Draw(*be, two, Color::Black());
  for (int x = 110; x < 130; ++x) EXPECT_EQ(Red(joined, x, 70), Red(joined, 60, 70)) << x;
}

}  // namespace
}  // namespace engine::test
