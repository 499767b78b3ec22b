/*
 * Awake creates one mesh and hands it to the filter; Update then rebuilds its contents from the
 * engine time on every frame. Awake has to come first, as Build writes through mesh_ unchecked.
 */
#include "frontend/SeaMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

void SeaMesh::Reflect(engine::TypeBuilder<SeaMesh>& t) {
  t.Field("width", &SeaMesh::width)
      .Field("depth", &SeaMesh::depth)
      .Field("waveHeight", &SeaMesh::waveHeight)
      .Field("waveLength", &SeaMesh::waveLength)
      .Field("waveSpeed", &SeaMesh::waveSpeed)
      .Field("segments", &SeaMesh::segments)
      .Field("topColor", &SeaMesh::topColor)
      .Field("bottomColor", &SeaMesh::bottomColor);
}

void SeaMesh::Awake() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = GetGameObject()->AddComponent<engine::MeshFilter>();
  mesh_ = std::make_shared<engine::Mesh>();
  mesh_->SetName("SeaMesh");
  filter->SetMesh(mesh_);
  Build(0);
}

void SeaMesh::Update() { Build(engine::Engine::Current().Time().time); }

void SeaMesh::Build(double t) {
  // At least two segments, which also rules out dividing by zero below.
  int n = std::max(2, segments);
  std::vector<engine::Vector3> v;
  std::vector<engine::Color> c;
  std::vector<int> tri;
  v.reserve(static_cast<size_t>(n + 1) * 2);
  // A wave length of zero or less gives a flat top edge that only bobs.
  float k = waveLength > 0 ? 2 * 3.14159265f / waveLength : 0;
  for (int i = 0; i <= n; ++i) {
    float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(n);
    // Two waves running in opposite directions, the second half as high, so the edge stays within
    // 1.5 times waveHeight (0.225 by default).
    float y = waveHeight * std::sin(k * x + static_cast<float>(t) * waveSpeed) +
              waveHeight * 0.5f * std::sin(k * 2.3f * x - static_cast<float>(t) * waveSpeed * 1.7f);
    v.push_back({x, y, 0});
    v.push_back({x, -depth, 0});
    c.push_back(topColor);
    c.push_back(bottomColor);
    if (i > 0) {
      // Even indices are top vertices, odd ones bottom. The first segment has a = 0, b = 1, d = 2
      // and e = 3, giving triangles 0, 2, 1 and 1, 2, 3.
      int a = 2 * (i - 1), b = a + 1, d = a + 2, e = a + 3;
      tri.insert(tri.end(), {a, d, b, b, d, e});
    }
  }
  mesh_->SetVertices(std::move(v));
  mesh_->SetColors(std::move(c));
  mesh_->SetTriangles(std::move(tri));
  mesh_->RecalculateBounds();
}

ENGINE_REGISTER_COMPONENT(SeaMesh)

}  // namespace game
