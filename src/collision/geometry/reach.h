#pragma once

// Cheap tests that rule out what a sweep cannot touch. They err only towards "it may".

#include <algorithm>
#include <cmath>

#include "collision/geometry/rounding.h"
#include "collision/geometry/shapes.h"
#include "collision/geometry/vector.h"

namespace veltrim {

/// Whether a sphere of `radius` on the line may touch `target` at a time from `earliest` to `latest`.
inline bool MayTouch(const Line& line, float radius, const Sphere& target, float earliest, float latest) {
  const Vector offset = target.centre - line.origin;
  const float length_squared = line.dir.LengthSquared();
  const float nearest = length_squared > 0 ? offset.Dot(line.dir) / length_squared : 0;
  const float reach =
      std::abs(radius) + target.radius * kBoundingRadiusGrowth + RoundingMargin(line, target.centre);
  const Vector gap = offset - line.dir * std::min(std::max(nearest, earliest), latest);
  return gap.LengthSquared() <= reach * reach;
}

}  // namespace veltrim
