/*
 * Tests four spheres at once against the planes of a frustum and gives the seen lanes to loop
 * over.
 */
#pragma once

#include "collision/geometry/float4.h"
#include "collision/geometry/frustum.h"

namespace veltrim {

struct FourSpheres {
  Float4 x, y, z, radius;

  void Set(int lane, const Sphere& sphere) {
    x[lane] = sphere.centre.x, y[lane] = sphere.centre.y, z[lane] = sphere.centre.z;
    radius[lane] = sphere.radius;
  }
  Sphere Get(int lane) const { return {{x[lane], y[lane], z[lane]}, radius[lane]}; }

  /// Frustum::Sees for each, to the last bit.
  Lanes SeenBy(const Frustum& frustum) const {
    // One plane is enough to rule a lane out: with radius 2, a distance of -2 is outside and -1.9
    // is not.
    Mask4 outside{};
    for (const auto& [normal, offset] : frustum.planes)
      outside |= normal.x * x + normal.y * y + normal.z * z + offset <= -radius;
    return {Bits(~outside)};
  }
};

}  // namespace veltrim
