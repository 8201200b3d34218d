#pragma once

#include <cstdint>
#include <vector>

#include "collision/geometry/vector.h"
#include "core/base/color.h"
#include "core/gl/batch.h"
#include "core/gl/names.h"

namespace veltrim {

/// Brings runs of quads, each drawn once, to GL. Only the vertices are sent every time; the triangles are the
/// same for every run.
class QuadStream {
 public:
  struct Vertex {
    Vector position;
    float u, v;
    Color color;
  };

  /// Four vertices make a quad. The batch is valid until the next call. Inside a gl::DrawScope.
  gl::Batch Send(const Vertex* vertices, int quads);

 private:
  void GrowIndices(std::size_t quads);

  std::vector<std::uint32_t> indices_;
  gl::BufferName vertex_buffer_, index_buffer_;
};

}  // namespace veltrim
