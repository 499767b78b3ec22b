#include <gtest/gtest.h>

#include <map>

#include "engine/io/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlBackend.h"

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

}  // namespace
}  // namespace engine::test
