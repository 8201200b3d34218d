#pragma once

#include <cstdint>
#include <vector>

#include "core/gl/batch.h"
#include "core/gl/names.h"
#include "mesh/surface/geometry.h"

namespace veltrim {

/// The groups of arrays that an edit changes.
struct Dirty {
  static constexpr int positions = 1, uvs = 2, normals = 4, colors = 8, indices = 16, all = 31;
};

/// A Geometry as GL draws it: in buffer objects, or straight from its arrays.
class GeometryBuffers {
 public:
  void MarkDirty(int groups) { dirty_mask_ |= groups; }

  /// Uploads what is dirty. The batch is valid until the geometry changes. Inside a gl::DrawScope.
  const gl::Batch& Prepare(const Geometry& geometry, bool use_buffers) {
    if (dirty_mask_ != 0) Update(geometry, use_buffers);
    return batch_;
  }

 private:
  void Update(const Geometry& geometry, bool use_buffers);
  void UpdateIndices(const Geometry& geometry, bool use_buffers);

  int dirty_mask_ = Dirty::all;
  gl::Batch batch_;
  gl::BufferName positions_, uvs0_, uvs1_, normals_, colors_, indices_;
  std::vector<std::uint16_t> whole_triangles_;  // Only while some triangle names a missing vertex.
};

}  // namespace veltrim
