/*
 * Gives a batch of four-vertex quads the indices that draw it as triangles, from a list that only
 * grows and serves every run up to its size.
 */
#include "terrain/sprites/quad_indices.h"

#include "core/scene/global.h"

namespace veltrim {
namespace {

/// Wound as a sprite's own surface stores them.
constexpr std::uint32_t kTwoTriangles[] = {2, 1, 0, 3, 2, 0};
constexpr std::size_t kIndicesPerQuad = std::size(kTwoTriangles), kVerticesPerQuad = 4;

}  // namespace

void QuadIndices::ApplyTo(gl::Batch& batch) {
  const std::size_t quads = batch.vertex_count / kVerticesPerQuad;
  // Room for twice the need, so that slowly growing runs seldom rebuild the list.
  if (indices_.size() < quads * kIndicesPerQuad) Grow(2 * quads);
  batch.index_type = GL_UNSIGNED_INT;
  batch.index_count = static_cast<int>(quads * kIndicesPerQuad);
  batch.index_buffer = buffer_.Exists() ? buffer_.Get() : 0;
  // With a buffer bound, null means an offset of 0 into it.
  batch.indices = buffer_.Exists() ? nullptr : indices_.data();
}

void QuadIndices::Grow(std::size_t quads) {
  indices_.resize(quads * kIndicesPerQuad);
  for (std::size_t at = 0; at < indices_.size(); ++at) {
    // The division comes first and rounds down: entry 7 is in quad 1, whose vertices start at 4,
    // and becomes 4 + 1 = 5.
    const auto first_vertex = static_cast<std::uint32_t>(at / kIndicesPerQuad * kVerticesPerQuad);
    indices_[at] = first_vertex + kTwoTriangles[at % kIndicesPerQuad];
  }
  if (!Global::vbo_enabled) return;
  gl::BindIndexBuffer(buffer_.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof indices_[0], indices_.data(),
               GL_STATIC_DRAW);
}

}  // namespace veltrim
