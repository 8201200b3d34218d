#pragma once

#include "collision/geometry/vector.h"

namespace veltrim {

struct Sphere {
  Vector centre;
  float radius = 0;
};

struct Plane {
  Vector normal;
  float offset = 0;

  /// Positive on the side that the normal points to.
  float DistanceTo(const Vector& point) const { return normal.Dot(point) + offset; }
};

}  // namespace veltrim
