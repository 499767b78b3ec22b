/*
 * Tallies non-empty batches into stats that accumulate until BeginFrame zeroes them; the base
 * class itself is the null target.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/DrawList.h"

namespace engine {

void RenderBackend::Draw(const DrawList& list) {
  for (auto& b : list.batches)
    if (b.indexCount > 0) {
      ++stats_.drawCalls;
      // Indices come in threes, so 12 add 4 triangles.
      stats_.triangles += b.indexCount / 3;
    }
}

std::unique_ptr<RenderBackend> MakeNullBackend() { return std::make_unique<RenderBackend>(); }

}  // namespace engine
