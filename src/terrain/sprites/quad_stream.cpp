/*
 * Turns a run of quads into a batch that is ready to draw. The vertices are uploaded anew at each
 * call, or read straight from the caller's memory when buffers are off, while the index list is
 * rebuilt only when a run outgrows it.
 */
#include "terrain/sprites/quad_stream.h"

#include "core/scene/global.h"

namespace veltrim {
namespace {

/// Wound as a sprite's own surface stores them.
constexpr std::uint32_t kTwoTriangles[] = {2, 1, 0, 3, 2, 0};
constexpr int kIndicesPerQuad = std::size(kTwoTriangles), kVerticesPerQuad = 4;

}  // namespace

gl::Batch QuadStream::Send(const Vertex* vertices, int quads) {
  gl::Batch batch;
  batch.vertex_count = quads * kVerticesPerQuad;
  batch.index_type = GL_UNSIGNED_INT;
  batch.index_count = quads * kIndicesPerQuad;
  // Must come before indices_.data() is taken below, since growing can move the storage. Ten quads
  // that do not fit make room for twenty.
  if (static_cast<int>(indices_.size()) < batch.index_count) GrowIndices(2 * quads);

  GLuint buffer = 0;
  if (Global::vbo_enabled) {
    buffer = vertex_buffer_.Get();
    gl::BindArrayBuffer(buffer);
    glBufferData(GL_ARRAY_BUFFER, batch.vertex_count * sizeof(Vertex), vertices, GL_STREAM_DRAW);
    batch.index_buffer = index_buffer_.Get();
  } else {
    batch.indices = indices_.data();
  }

  // GL reads an array's pointer as an offset when a buffer is bound, and as an address otherwise.
  // In the second case `vertices` must stay alive until the batch is drawn.
  const std::uintptr_t start = buffer ? 0 : reinterpret_cast<std::uintptr_t>(vertices);
  const auto array = [&](std::size_t offset, short components) {
    return gl::Array{reinterpret_cast<const void*>(start + offset), buffer, components, sizeof(Vertex)};
  };
  batch.positions = array(offsetof(Vertex, position), 3);
  batch.uvs0 = array(offsetof(Vertex, u), 2);
  batch.colors = array(offsetof(Vertex, color), 4);
  return batch;
}

void QuadStream::GrowIndices(std::size_t quads) {
  indices_.resize(quads * kIndicesPerQuad);
  for (std::size_t at = 0; at < indices_.size(); ++at) {
    const auto first_vertex = static_cast<std::uint32_t>(at / kIndicesPerQuad * kVerticesPerQuad);
    // Entry 9 is in quad 1, whose vertices start at 4, and becomes 4 + 3 = 7.
    indices_[at] = first_vertex + kTwoTriangles[at % kIndicesPerQuad];
  }
  if (!Global::vbo_enabled) return;
  gl::BindIndexBuffer(index_buffer_.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof indices_[0], indices_.data(),
               GL_STATIC_DRAW);
}

}  // namespace veltrim
