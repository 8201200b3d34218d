#pragma once

#include <algorithm>
#include <limits>

#include "collision/geometry/vector.h"

namespace veltrim {

/// An axis-aligned box. It starts empty, so that growing it by a point gives that point.
struct Box {
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  Vector min_pt{kInfinity, kInfinity, kInfinity};
  Vector max_pt{-kInfinity, -kInfinity, -kInfinity};

  template <class... Points>
  static Box Around(const Vector& first, const Points&... others) {
    Box box{first, first};
    (box.Grow(others), ...);
    return box;
  }

  void Grow(const Box& box) {
    min_pt = {std::min(min_pt.x, box.min_pt.x), std::min(min_pt.y, box.min_pt.y),
              std::min(min_pt.z, box.min_pt.z)};
    max_pt = {std::max(max_pt.x, box.max_pt.x), std::max(max_pt.y, box.max_pt.y),
              std::max(max_pt.z, box.max_pt.z)};
  }
  void Grow(const Vector& point) { Grow(Box{point, point}); }

  Box Widened(float margin) const {
    return {min_pt - Vector{margin, margin, margin}, max_pt + Vector{margin, margin, margin}};
  }

  Vector Size() const { return max_pt - min_pt; }
  Vector Centre() const { return min_pt + Size() * 0.5f; }

  /// Bits 0, 1 and 2 of `number` choose the far side in x, y and z.
  Vector Corner(int number) const {
    return {number & 1 ? max_pt.x : min_pt.x, number & 2 ? max_pt.y : min_pt.y,
            number & 4 ? max_pt.z : min_pt.z};
  }

  /// Touching counts.
  bool Overlaps(const Box& box) const {
    return min_pt.x <= box.max_pt.x && box.min_pt.x <= max_pt.x && min_pt.y <= box.max_pt.y &&
           box.min_pt.y <= max_pt.y && min_pt.z <= box.max_pt.z && box.min_pt.z <= max_pt.z;
  }
};

}  // namespace veltrim
