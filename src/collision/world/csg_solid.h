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
  /// How far away the nearest faces are that a ray meets from each side.
  struct Distances {
    float front = Box::kInfinity, back = Box::kInfinity;
  };

  /// `ray.dir` has unit length. Faces up to `slack` behind the origin count too.
  Distances Ray_Intersect_Mesh_Max(const Line& ray, float slack, Effort& effort) const;

  std::vector<TriangleCorners> faces_;
  MeshCollider tree_;
};

}  // namespace veltrim::CSG
