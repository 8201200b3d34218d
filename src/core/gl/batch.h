#pragma once

#include <cstddef>

#include "core/gl/gl.h"

// Vertex arrays and draw calls. Valid inside a DrawScope.
namespace veltrim::gl {

/// Floats in client memory or, when `buffer` is set, at an offset into that buffer.
struct Array {
  const void* data = nullptr;
  GLuint buffer = 0;
  short components = 0;  ///< 0 means that there is no such array.
  short stride = 0;      ///< In bytes; 0 means tightly packed.

  static Array InMemory(const void* data, int components, std::size_t stride = 0) {
    return {data, 0, static_cast<short>(components), static_cast<short>(stride)};
  }

  explicit operator bool() const { return components != 0; }
  bool operator==(const Array& a) const {
    return data == a.data && buffer == a.buffer && components == a.components && stride == a.stride;
  }
};

/// Everything that one draw call reads.
struct Batch {
  Array positions, normals, colors, uvs0, uvs1;
  int vertex_count = 0;

  GLenum mode = GL_TRIANGLES;
  GLenum index_type = GL_NONE;  ///< GL_NONE draws the vertices in their own order.
  int index_count = 0;
  GLuint index_buffer = 0;
  const void* indices = nullptr;  ///< In client memory, or an offset into `index_buffer`.

  bool empty() const { return (index_type == GL_NONE ? vertex_count : index_count) == 0; }
};

void BindArrayBuffer(GLuint buffer);
void BindIndexBuffer(GLuint buffer);

/// Draws with the state and the texture units as they are. The coordinate arrays belong to the units.
void DrawBatch(const Batch& batch, bool with_colors);

namespace detail {
void ForgetArrays();
void ReleaseArrays();
}  // namespace detail

}  // namespace veltrim::gl
