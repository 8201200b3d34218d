#pragma once

#include <cstdint>
#include <memory>

#include "collision/geometry/vector.h"

namespace veltrim {

/// A key frame whose coordinates are bytes, left as a model file stored it. Unpacking hundreds of frames
/// would take three times the memory, and most of the time that loading takes.
struct PackedShape {
  static constexpr int kBytesPerVertex = 4;  ///< x, y, z and one that is not used here.

  std::shared_ptr<const std::uint8_t> bytes;
  int vertex_count = 0;
  Vector scale, offset;  ///< From the bytes to GL space.

  Vector Position(int vertex) const {
    const std::uint8_t* xyz = bytes.get() + kBytesPerVertex * vertex;
    return Vector{1.0f * xyz[0], 1.0f * xyz[1], 1.0f * xyz[2]}.Times(scale) + offset;
  }
};

}  // namespace veltrim
