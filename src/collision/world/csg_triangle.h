#pragma once

#include <array>
#include <vector>

#include "collision/geometry/box.h"
#include "collision/geometry/triangle_overlap.h"

namespace veltrim {

/// A triangle of an operand, or a piece of one.
struct CSGTriangle {
  struct Corner {
    Vector position;
    float u, v;
  };

  TriangleCorners Positions() const {
    return {corners[0].position, corners[1].position, corners[2].position};
  }

  int surf;  ///< Which of the mesh's surfaces it goes back into, from 0.
  std::array<Corner, 3> corners;
  Vector normal;
  float plane_d;
  Box bounds;             ///< At least CSG::kThinnest along each axis.
  bool is_clear = false;  ///< It is known that no cutter crosses it.
};

namespace CSG {

using Triangles = std::vector<CSGTriangle>;

/// The least side and height of a triangle, in world units.
inline constexpr float kThinnest = 0.01f;

/// The gap between the largest coordinate of the corners and the next float: how finely rounding places a
/// point that is worked out from them.
float FloatStepAt(const TriangleCorners& corners);

/// Appends the triangle unless it is too thin or not finite.
void MakeTriangle(int surf, const std::array<CSGTriangle::Corner, 3>& corners, Triangles& list);

/// Whether their boxes overlap and each has an edge that reaches the other's plane.
bool CSGTrisIntersect(const CSGTriangle& a, const CSGTriangle& b);

/// Appends what the plane of `cutter` makes of `tri`: up to three pieces, or the triangle as it is. A piece
/// with a corner that the cut made must also be no flatter than two float steps where it lies.
void SplitTriangle(const CSGTriangle& tri, const CSGTriangle& cutter, Triangles& pieces);

}  // namespace CSG
}  // namespace veltrim
