#pragma once

#include <vector>

#include "collision/geometry/mesh_collider.h"
#include "collision/world/csg_effort.h"
#include "collision/world/csg_triangle.h"

namespace veltrim::CSG {

/// A piece that lies on the surface but faces into the solid counts as inside.
enum class Side { kOutside, kInside, kCoplanar };

/// The space that a closed, outward-facing set of triangles bounds.
class Solid {
 public:
  explicit Solid(const std::vector<TriangleCorners>& faces);

  /// Judges by the first face that a ray meets, from the piece's centre against its normal. Everything is
  /// outside once the effort is spent.
  Side SideOf(const CSGTriangle& piece, Effort& effort) const;

 private:
  /// How far away the nearest faces are that a ray meets from each side, and how near the one in front
  /// must be to count as lying on the ray's origin.
  struct Distances {
    float front = Box::kInfinity, back = Box::kInfinity;
    float front_touches_within = 0;
  };

  /// `ray.dir` has unit length; `step` is the float step at the piece whose centre is `ray.origin`. A face
  /// that lies on the origin counts also when rounding puts it just behind.
  Distances Ray_Intersect_Mesh_Max(const Line& ray, float step, Effort& effort) const;

  std::vector<TriangleCorners> faces_;
  MeshCollider tree_;
};

}  // namespace veltrim::CSG
