#pragma once

#include "collision/geometry/shapes.h"
#include "core/base/matrix.h"

namespace veltrim {

/// What a camera sees, in GL world space.
struct Frustum {
  enum Side { kRight, kLeft, kBottom, kTop, kFar, kNear, kSides };

  Plane planes[kSides];  ///< Normals point inwards.

  /// `clip` takes world points to clip space.
  static Frustum FromClipMatrix(const Matrix& clip) {
    const auto plane = [&](int row, float sign) {
      const auto coefficient = [&](int column) {
        return clip.grid[column][3] + sign * clip.grid[column][row];
      };
      const Vector normal{coefficient(0), coefficient(1), coefficient(2)};
      const float length = normal.Length();
      return Plane{normal / length, coefficient(3) / length};
    };
    return {{plane(0, -1), plane(0, 1), plane(1, 1), plane(1, -1), plane(2, -1), plane(2, 1)}};
  }

  /// A sphere that only touches a plane from outside is not seen.
  bool Sees(const Sphere& sphere) const {
    for (const Plane& plane : planes) {
      if (plane.DistanceTo(sphere.centre) <= -sphere.radius) return false;
    }
    return true;
  }
};

}  // namespace veltrim
