#pragma once

#include <cstdint>
#include <vector>

#include "core/gl/batch.h"
#include "core/gl/names.h"

namespace veltrim {

/// The triangles of a run of quads with four vertices each. They are the same for every run, so they are kept
/// in a buffer: sending them with each draw costs the driver more than all the vertices do.
class QuadIndices {
 public:
  /// Makes `batch` draw its vertices as quads. Inside a gl::DrawScope.
  void ApplyTo(gl::Batch& batch);

 private:
  void Grow(std::size_t quads);

  std::vector<std::uint32_t> indices_;
  gl::BufferName buffer_;
};

}  // namespace veltrim
